/*
 * Exercises the menu repository between the office and the local cache: what a read stores, what a
 * restart gets back, and which of several overlapping reads wins. A normal read replaces the menu
 * and caches it; a quiet one updates the menu in memory but, as a rule, just the stock in the
 * cache. At start the cache is read ahead, and the first read without a branch may use that
 * result. Tests tell the sources apart by changing the office or the database between steps.
 */
#include "menu_fixture.h"

#include "core/network/api_exception.h"

namespace vantrel::menu {
namespace {

using namespace test;

class MenuRepositoryTest : public MenuFixture {
protected:
    static void refresh(const QString& branch = sample::mainBranch) { await(repository().fetchMenuSilently(branch)); }

    /// After the start's read ahead, the cache is changed behind the program's back: only a new read shows that.
    static void expectTheCacheReadAgain()
    {
        runSql("UPDATE products SET options = '[]'");
        // The branch has to be restored first, because the read without a branch that follows
        // relies on the one picked.
        await(branches().restoreFromCache());
        await(repository().fetchMenu({}));
        // product() returns an empty entity for an unknown id, so without this check an empty menu
        // would pass the next line too.
        EXPECT_FALSE(repository().products().isEmpty());
        EXPECT_TRUE(product(sample::shawarma).optionGroups.isEmpty());
    }

    void restartAndLoadCache(const QString& branch = sample::mainBranch)
    {
        setOnline(false);
        restart();
        // The read loads the cache and then still throws, as the office cannot be reached. The
        // till stays offline afterwards.
        EXPECT_THROW(readMenu(branch), NetworkException);
    }
};

TEST_F(MenuRepositoryTest, TheCacheGivesBackWhatSellingNeeds)
{
    const std::string secondCategory = office.state().categories.back()["_id"];
    // With a second category on the product, the count at the end shows that the cache keeps each
    // link and not just one.
    office.state().product(sample::shawarma)["categories"].push_back(secondCategory);
    readMenu();
    EXPECT_TRUE(repository().taxActivated());
    EXPECT_EQ(office.lastRequest(menuRoute).param("branch"), sample::mainBranch);
    // A copy of the list, since the restart below starts the till with a new menu.
    const QList<ProductEntity> fresh = repository().products();

    restartAndLoadCache();

    EXPECT_EQ(repository().products().size(), fresh.size());
    for (ProductEntity expected : fresh) {
        // The cache holds no branch lists, so a restored product counts as sold in all branches.
        // In the other fields it must equal the fresh one.
        expected.branchIds.clear();
        expected.allBranchesAvailable = true;
        EXPECT_EQ(product(expected.id), expected) << qPrintable(expected.id);
    }
    const auto listsShawarma = [](const CategoryEntity& each) {
        return each.products.contains(product(sample::shawarma));
    };
    EXPECT_EQ(std::ranges::count_if(repository().categories(), listsShawarma), 2);
}

TEST_F(MenuRepositoryTest, StockCachedForAnotherBranchIsNotTrusted)
{
    readMenu();
    restartAndLoadCache(sample::secondBranch);
    // The count of 8 belongs to the main branch; for another branch the stock is taken as unknown,
    // which means unlimited.
    EXPECT_EQ(product(sample::limitedStock).quantity, unlimitedStock);
}

TEST_F(MenuRepositoryTest, WithoutABranchOnlyTheCacheIsRead)
{
    int announcements = 0;
    auto listening = repository().changes().listen([&] { ++announcements; });
    await(repository().fetchMenu({}));
    // Nothing is cached yet, so nothing changes and nobody is told.
    EXPECT_EQ(announcements, 0);

    readMenu();
    restart();
    announcements = 0;
    // The till was restarted, so the listener is attached again, and the counter is reset because
    // the read before it may have been counted.
    listening = repository().changes().listen([&] { ++announcements; });
    await(repository().fetchMenu({}));
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(product(sample::limitedStock).availableQuantity(), 8);
    // The one request is that of readMenu; neither read without a branch reached the office.
    EXPECT_EQ(office.count(menuRoute), 1);
}

TEST_F(MenuRepositoryTest, AQuietReadCachesOnlyTheStockOfTheSameBranch)
{
    readMenu();
    office.state().product(sample::limitedStock)["quantity"] = 3;
    office.state().product(sample::limitedStock)["price"] = 80;
    refresh();
    EXPECT_EQ(product(sample::limitedStock).price, 80);

    restartAndLoadCache();
    // The stock of 3 came from the quiet read, while the price of 78 is still that of the normal
    // read, although memory already showed 80.
    EXPECT_EQ(product(sample::limitedStock).availableQuantity(), 3);
    EXPECT_EQ(product(sample::limitedStock).price, 78);
}

TEST_F(MenuRepositoryTest, AFailedCacheWriteKeepsTheFreshMenuAndIsMadeUpFor)
{
    readMenu();
    // The trigger makes each insert of a product fail, as a full disk would.
    runSql("CREATE TRIGGER full BEFORE INSERT ON products BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    office.state().product(sample::hummus)["price"] = 16;

    readMenu();
    EXPECT_EQ(product(sample::hummus).price, 16);
    // The old row with 14 is still there, so the failed write did not leave the table half
    // replaced.
    EXPECT_EQ(await(sl.get<DatabaseHelper>().queryOne("SELECT price FROM products WHERE id = 'hummus'"))->real("price"),
              14);

    runSql("DROP TRIGGER full");
    // A quiet read would normally cache the stock alone. After the failed write it stores the full
    // menu, which is how 16 gets through the restart.
    refresh();
    restartAndLoadCache();
    EXPECT_EQ(product(sample::hummus).price, 16);
}

TEST_F(MenuRepositoryTest, AMalformedReplyLeavesTheMenuInPlace)
{
    readMenu();
    const qsizetype size = repository().products().size();
    // The three replies lack the menu, lack a product's id, and give a number for a flag. Each
    // must fail before the menu in memory is touched.
    for (const char* reply : {R"({})", R"({"menu": [{"nameEN": "no id"}]})", R"({"menu": [], "taxActivated": 1})"}) {
        office.failOnce(menuRoute, Fault::raw(200, reply));
        EXPECT_THROW(readMenu(), JsonError) << reply;
        EXPECT_EQ(repository().products().size(), size);
    }
}

TEST_F(MenuRepositoryTest, AnOvertakenQuietReadIsDropped)
{
    // The reply is made up now, with the old price, and held back, so its release later brings
    // outdated data.
    office.failOnce(menuRoute, Fault::commitThenHang());
    auto quiet = repository().fetchMenuSilently(sample::mainBranch);
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    office.state().product(sample::hummus)["price"] = 16;
    readMenu();

    office.release();
    await(std::move(quiet));
    EXPECT_EQ(product(sample::hummus).price, 16);
}

TEST_F(MenuRepositoryTest, ASlowReadOfABranchThatWasLeftIsDropped)
{
    office.failOnce(menuRoute, Fault::commitThenHang());
    auto left = repository().fetchMenu(sample::mainBranch);
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    office.state().product(sample::hummus)["price"] = 16;
    readMenu(sample::secondBranch);

    office.release();
    await(std::move(left));
    EXPECT_EQ(product(sample::hummus).price, 16);

    // The late reply must not have reached the cache either.
    restartAndLoadCache(sample::secondBranch);
    EXPECT_EQ(product(sample::hummus).price, 16);
}

TEST_F(MenuRepositoryTest, WhatDidNotChangeKeepsItsMemory)
{
    readMenu();
    const QList<ProductEntity> products = repository().products();
    const QList<CategoryEntity> categories = repository().categories();
    const ProductEntity shawarma = product(sample::shawarma);

    refresh();
    // Shared memory is a stricter check than equality: an unchanged menu must keep the very same
    // lists.
    EXPECT_TRUE(repository().products().isSharedWith(products));
    EXPECT_TRUE(repository().categories().isSharedWith(categories));

    office.state().product(sample::hummus)["price"] = 16;
    refresh();
    EXPECT_NE(repository().products(), products);
    // One product changed, so the list is new, but the untouched product still shares its option
    // groups with the old copy.
    EXPECT_TRUE(product(sample::shawarma).optionGroups.isSharedWith(shawarma.optionGroups));
}

TEST_F(MenuRepositoryTest, HoursMarksOutlastARestartForTheirBranchOnly)
{
    office.state().menuChangesInMs = 600'000;
    office.state().product(sample::hummus)["outOfHours"] = true;
    readMenu();
    const QDateTime due = now().addSecs(600);

    restartAndLoadCache();
    EXPECT_TRUE(product(sample::hummus).outOfHours);
    // The moment itself is stored, not the time left, so a restart does not push it back.
    EXPECT_EQ(repository().hoursChange()->due(), due);

    clock.setNow(due.addSecs(60));
    restartAndLoadCache();
    // The stored moment passed 60 seconds ago, so the change is moved to 30 seconds from now.
    EXPECT_EQ(repository().hoursChange()->due(), now().addSecs(30));

    restartAndLoadCache(sample::secondBranch);
    EXPECT_FALSE(product(sample::hummus).outOfHours);
    EXPECT_EQ(repository().hoursChange(), nullptr);
}

TEST_F(MenuRepositoryTest, AReplyWithoutAHintDeletesTheMarks)
{
    office.state().menuChangesInMs = 600'000;
    readMenu();
    office.state().menuChangesInMs.reset();
    // A new price makes this reply differ from the last one in its products as well as in the
    // missing hint.
    office.state().product(sample::hummus)["price"] = 16;
    refresh();
    EXPECT_EQ(repository().hoursChange(), nullptr);

    // The marks must be gone from the cache too, or the restart would bring them back.
    restartAndLoadCache();
    EXPECT_EQ(repository().hoursChange(), nullptr);
}

TEST_F(MenuRepositoryTest, TheMenuReadAheadAtStartIsTheOneShown)
{
    readMenu();
    const QList<ProductEntity> fresh = repository().products();
    setOnline(false);
    // The start reads the cache before the branches are restored, for the branch whose stock it holds.
    restart();
    // The read ahead has to finish here, before the options are spoiled below, or it would fail
    // itself.
    settle();
    // Had the cache been read a second time, this would show.
    runSql("UPDATE products SET options = 'not a list'");

    await(branches().restoreFromCache());
    await(repository().fetchMenu({}));
    EXPECT_EQ(repository().products(), fresh);
    EXPECT_EQ(product(sample::limitedStock).availableQuantity(), 8);
}

TEST_F(MenuRepositoryTest, AMenuReadAheadForAnotherBranchIsReadAgain)
{
    readMenu();
    setOnline(false);
    restart();
    settle();

    await(branches().restoreFromCache());
    // The pick changes after the read ahead and before its result is used. That result holds the
    // main branch's stock, and unlimited stock shows it was not shown.
    await(branches().selectBranch(sample::secondBranch));
    await(repository().fetchMenu({}));
    EXPECT_EQ(product(sample::limitedStock).quantity, unlimitedStock);
}

TEST_F(MenuRepositoryTest, AFailedReadAheadLeavesTheMenuToTheReadAskedFor)
{
    readMenu();
    setOnline(false);
    // Spoiled before the restart, so the read ahead is what runs into it; the helper then stores a
    // readable value.
    runSql("UPDATE products SET options = 'not a list'");
    restart();
    settle();

    expectTheCacheReadAgain();
}

TEST_F(MenuRepositoryTest, ACancelledReadAheadIsNotShown)
{
    readMenu();
    setOnline(false);
    restart();
    settle();
    // The read ahead is already complete, so the cancellation has to discard a finished result.
    repository().cancelWarmUp();

    expectTheCacheReadAgain();
}

} // namespace
} // namespace vantrel::menu
