/*
 * Sends events to the menu bloc and checks the state it publishes while the office's menu, its
 * failures and the clock are controlled by the test. A read brings products together with a hint
 * of when opening hours next change; that hint, sales and a return to the app decide when the bloc
 * reads again. The two tests at the end build a MenuState by hand and check its filters without a
 * till.
 */
#include "menu_fixture.h"

#include "core/events/app_event_bus.h"

namespace vantrel::menu {
namespace {

using namespace test;

class MenuBlocTest : public MenuFixture {
protected:
    static const MenuState& state() { return sl.get<MenuBloc>().state(); }

    static void add(MenuEvent event)
    {
        sl.get<MenuBloc>().add(std::move(event));
        settle();
    }

    static void fetch(std::optional<QString> branch = sample::mainBranch)
    {
        add(MenuFetchRequested{branch});
        // add has already settled, so the loading flag is up by now and the wait cannot mistake
        // the idle state before the event for the end of the read.
        waitUntil([] { return !state().isLoading; });
        settle();
    }

    /// Checks that the timer fires after exactly `wait`, and lets the read that it starts end.
    void expectReadAfter(Duration wait)
    {
        // A failed ASSERT leaves this helper only, and the calling test runs on. The office must
        // be giving an hours hint: without one hoursChange() would be null before and after the
        // read, and the wait below would see no change.
        ASSERT_TRUE(clock.hasTimerIn(wait));
        const auto change = repository().hoursChange();
        clock.advance(wait);
        waitUntil([&] { return repository().hoursChange() != change; });
        settle();
    }
};

QStringList idsOf(const auto& records)
{
    QStringList ids;
    for (const auto& record : records)
        ids.append(record.id);
    return ids;
}

TEST_F(MenuBlocTest, AfterARestartWithTheServerDownTheMenuIsThereWithItsStock)
{
    fetch();
    EXPECT_FALSE(state().readFailed);
    const qsizetype size = state().allProducts.size();

    setOnline(false);
    restart();
    fetch();

    EXPECT_TRUE(state().readFailed);
    EXPECT_TRUE(state().hasLoadedProducts);
    EXPECT_EQ(state().allProducts.size(), size);
    EXPECT_EQ(product(sample::limitedStock).availableQuantity(), 8);
    EXPECT_FALSE(product(sample::soldOutAtMain).isAvailable(sample::mainBranch));

    // A read without a branch does not ask the server, so it must not clear the failure either.
    fetch(std::nullopt);
    EXPECT_TRUE(state().readFailed);
}

TEST_F(MenuBlocTest, ABurstOfSalesCausesOneConditionalRead)
{
    // An hour's hint keeps the timed read far away from the two-second timer checked here.
    office.state().menuChangesInMs = 3'600'000;
    fetch();
    office.clearRequests();

    // The sales come at 1, 2 and 3 seconds and each pushes the read back, so it is due at 5
    // seconds, two after the last sale.
    const AppEvent sales[] = {CashierSaleCompleted{}, CashierSaleRefused{}, OrderSaleRecorded{}};
    for (const AppEvent& sale : sales) {
        clock.advance(1s);
        sl.get<AppEventBus>().emit(sale);
        settle();
    }
    expectReadAfter(2s);

    EXPECT_EQ(office.count(menuRoute), 1);
    EXPECT_FALSE(office.lastRequest(menuRoute).header("If-None-Match").isEmpty());
    // A refund, unlike a sale, starts no read.
    sl.get<AppEventBus>().emit(OrderRefunded{});
    settle();
    EXPECT_FALSE(clock.hasTimerIn(2s));
}

TEST_F(MenuBlocTest, TimedReadsFollowTheHintAndStayHalfAMinuteApart)
{
    // The timer runs one second past the hint, so a hint of 0 gives a read after 1 second. The
    // next reply says 0 again, but now the half-minute gap applies and the wait is 30 seconds.
    office.state().menuChangesInMs = 0;
    fetch();
    EXPECT_TRUE(state().hoursMarksOn);
    expectReadAfter(1s);
    expectReadAfter(30s);

    office.failOnce(menuRoute, Fault::error(400));
    // This timed read fails with the 400, and the next one is still planned 30 seconds later.
    clock.advance(30s);
    ASSERT_EVENTUALLY(state().readFailed);
    expectReadAfter(30s);
    EXPECT_FALSE(state().readFailed);
}

TEST_F(MenuBlocTest, ComingBackReadsOnlyWhenAChangeFellDue)
{
    office.state().menuChangesInMs = 60'000;
    fetch();
    add(MenuAppResumed{});
    EXPECT_TRUE(clock.hasTimerIn(61s));

    // Ninety seconds is past the 60-second hint, so this resume reads at once; the first count is
    // the fetch at the top.
    clock.setNow(now().addSecs(90));
    add(MenuAppResumed{});
    ASSERT_EVENTUALLY(office.count(menuRoute) == 2);
}

TEST_F(MenuBlocTest, ACategoryOutOfItsHoursIsHiddenUntilTheBranchChanges)
{
    fetch();
    const QString category = product(sample::hummus).categoryIds.first();
    add(MenuCategorySelected{category});
    // With the category selected, this list holds just its products, so the category is left with
    // nothing to sell.
    for (const ProductEntity& each : state().filteredProducts())
        office.state().product(each.id.toStdString())["outOfHours"] = true;
    office.state().menuChangesInMs = 60'000;

    fetch();
    EXPECT_EQ(state().selectedCategoryId, std::nullopt);
    EXPECT_FALSE(idsOf(state().shownCategories()).contains(category));
    EXPECT_EQ(state().productCountForCategory(category), 0);

    await(branches().selectBranch(sample::secondBranch));
    EXPECT_EQ(state().currentBranchId, sample::secondBranch);
    // Shared memory shows that the list is passed through unfiltered: the hours marks of the old
    // branch are gone as soon as the branch changes.
    EXPECT_TRUE(state().shownCategories().isSharedWith(state().categories));
    EXPECT_FALSE(clock.hasTimerIn(61s));
}

TEST_F(MenuBlocTest, OnlyTheLatestReadSaysWhetherTheMenuIsUpToDate)
{
    office.failOnce(menuRoute, Fault::error(400).held());
    add(MenuFetchRequested{sample::mainBranch});
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    add(MenuSilentRefreshRequested{sample::mainBranch});
    ASSERT_EVENTUALLY(state().hasLoadedProducts);
    // The silent refresh has brought the products, but the first read is still held, so loading
    // goes on. Its 400 arrives after the newer success and must not mark the menu as failed.
    EXPECT_TRUE(state().isLoading);

    office.release();
    ASSERT_EVENTUALLY(!state().isLoading);
    EXPECT_FALSE(state().readFailed);
}

TEST_F(MenuBlocTest, SearchFoldsBothSides)
{
    office.state().product(sample::water)["nameAR"] = "أكواب آيس";
    office.state().product(sample::water)["nameEN"] = "Glacier Cups";
    fetch();
    // The first query lacks the hamza and madda of the stored name and has spare spaces; the
    // second differs in case.
    for (const char* query : {" اكواب   ايس ", "gLACIER"}) {
        add(MenuSearchChanged{query});
        EXPECT_EQ(idsOf(state().filteredProducts()), QStringList{sample::water}) << query;
    }
    add(MenuSearchChanged{"ايس glacier"});
    EXPECT_TRUE(state().filteredProducts().isEmpty());
    // A blank query hands back the same list without copying it.
    add(MenuSearchChanged{" "});
    EXPECT_TRUE(state().filteredProducts().isSharedWith(state().allProducts));
}

TEST(MenuState, ShowsWhatTheBranchSells)
{
    // "unlisted" names no branches at all and therefore shows everywhere, and neither hidden nor
    // outOfHours takes a product off this list. "elsewhere" is the one dropped.
    const MenuState state{
        .allProducts = {{.id = "everywhere", .branchIds = {"other"}},
                        {.id = "unlisted", .allBranchesAvailable = false, .hidden = true},
                        {.id = "here", .branchIds = {"here"}, .allBranchesAvailable = false, .outOfHours = true},
                        {.id = "elsewhere", .branchIds = {"other"}, .allBranchesAvailable = false}},
        .currentBranchId = "here",
    };
    EXPECT_EQ(idsOf(state.branchFilteredProducts()), (QStringList{"everywhere", "unlisted", "here"}));
}

TEST(MenuState, SearchFindsTheQueryAnywhereInAName)
{
    MenuState state{.allProducts = {{.id = "cacao", .nameAR = "كاكاو", .nameEN = "Cacao"},
                                    {.id = "cups", .nameAR = "أكواب", .nameEN = "Glacier Cups"},
                                    {.id = "tea", .nameEN = "Tea"}}};
    // "cao" fails at the start of "cacao" and matches from its third letter. The last query would
    // match if the two names were searched as one text joined by a line break.
    const std::pair<const char*, QStringList> cases[] = {
        {"c", {"cacao", "cups"}},
        // The first letter comes first where the rest does not follow.
        {"cao", {"cacao"}},
        {"cups", {"cups"}},
        {"glacier cups", {"cups"}},
        {"كاو", {"cacao"}},
        {"tea", {"tea"}},
        // No further than the name's end, nor across from one name to the other.
        {"teas", {}},
        {"cacaox", {}},
        {"او\nca", {}},
    };
    for (const auto& [query, ids] : cases) {
        state.searchQuery = query;
        EXPECT_EQ(idsOf(state.filteredProducts()), ids) << query;
    }
}

} // namespace
} // namespace vantrel::menu
