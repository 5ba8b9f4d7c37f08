/*
 * Opens the table plan in a test window against a simulated back office, then acts as a cashier
 * would and compares the cards, toasts and requests that follow. State comes from three places
 * that have to agree: the office's floors and tables, the tables repository that reads them, and
 * the widgets drawn from that repository. A test therefore prepares the office first, opens the
 * plan, and after a change waits for the repository before it reads a card. Faults set on the
 * office hold or fail a request, which is how the loading, refusal and offline paths are reached.
 * The cards are found by object name, "table_" followed by the table's id, with their controls
 * named below that.
 */
#include "features/cart/domain/held_orders_repository.h"
#include "features/checkout/presentation/checkout_bloc.h"
#include "features/dine_in/presentation/floor_plan/table_card.h"
#include "features/tables/domain/tables_repository.h"
#include "shared/navigation/navigator.h"
#include "support/journey.h"
#include "support/pictures.h"

#include <QAbstractButton>
#include <QAccessible>

#include <set>

namespace vantrel::dine_in {
namespace {

using namespace test;

// The stars stand where a request carries ids, so one pattern serves to count requests for any
// table as well as to make them fail.
const QString getFloors = "GET /dashboard/floors";
const QString putTable = "PUT /dashboard/floors/*/tables/*";

class FloorPlan : public Journey {
protected:
    // The sample tables must be in the office before the page opens, or its first read would miss
    // them. The wait covers the repository's read and the settle after it the widgets, so a test
    // may look at cards as soon as this returns. Floors a test adds itself belong before this
    // call.
    void openPlan(QSize size = desktopWindow, const char* user = sample::cashier)
    {
        office.addSampleTables();
        openWindow(size);
        signInAs(user);
        rootNavigatorKey->pushNamed(Routes::tables);
        waitForPage(Routes::tables);
        waitUntil([] { return !tables().isLoading(); }, "the floors");
        settle();
    }

    static tables::TablesRepository& tables() { return sl.get<tables::TablesRepository>(); }

    /// The table cards on screen, by table id.
    static QList<QWidget*> cards()
    {
        // A card counts as long as neither it nor a parent is hidden, even when it is scrolled out
        // of view. The list follows the widget tree and not the places on screen.
        QList<QWidget*> shown;
        for (QWidget* widget : window().findChildren<QWidget*>()) {
            if (dynamic_cast<TableCard*>(widget) && widget->isVisibleTo(&window()))
                shown.append(widget);
        }
        return shown;
    }

    static QStringList cardIds()
    {
        // Cuts the prefix off the object name, so "table_table-1-6" becomes "table-1-6". Sorting
        // makes two lists comparable whatever order the widgets come in.
        QStringList ids;
        for (const QWidget* card : cards())
            ids.append(card->objectName().mid(QStringLiteral("table_").size()));
        ids.sort();
        return ids;
    }

    /// How many cards share the first row.
    static int columnsShown()
    {
        // Finds the smallest y of the cards and counts the different x positions found at that y.
        // Positions are mapped to the window so that cards compare in one coordinate system, and
        // an empty plan answers 0 before the search for the top begins.
        std::set<int> across;
        const QList<QWidget*> shown = cards();
        if (shown.isEmpty())
            return 0;
        int top = INT_MAX;
        for (const QWidget* card : shown)
            top = std::min(top, card->mapTo(&window(), QPoint{}).y());
        for (const QWidget* card : shown) {
            if (card->mapTo(&window(), QPoint{}).y() == top)
                across.insert(card->mapTo(&window(), QPoint{}).x());
        }
        return static_cast<int>(across.size());
    }

    /// What a screen reader hears of a table's card.
    static QString described(const QString& tableId)
    {
        // A card that is not there gives an empty text, so a comparison fails at once with both
        // texts shown instead of dereferencing null.
        const QWidget* card = find("table_" + tableId + "/tableOpen");
        return card ? card->accessibleName() : QString{};
    }

    // What "on" means depends on the layout: on the desktop plan the switch is on while the table
    // is free, on the phone while it is taken.
    static bool switchIsOn(const QString& tableId)
    {
        return static_cast<QAbstractButton&>(waitFor("table_" + tableId + "/tableSwitch")).isChecked();
    }

    // Puts a held order for the table into this till's own repository, with nothing booked in the
    // office. The floor is fixed to the ground floor, so the table has to be one of its tables.
    // The id is "tab-" plus the table's id, which is what a recall is checked against.
    void parkTab(const QString& tableId)
    {
        sl.get<cart::HeldOrdersRepository>().add(
            {.id = "tab-" + tableId,
             .details = {.orderType = "internal", .dineInFloorId = sample::groundFloor, .dineInTableId = tableId}},
            false);
        settle();
    }
};

TEST(FloorPlanTexts, ElapsedTimeIsWholeMinutesAndHours)
{
    // A fixed moment keeps the results independent of the real clock.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000);
    const qint64 at = now.toSecsSinceEpoch();
    // Minutes are cut off and not rounded: 3599 seconds are "59m", and one second more is "1h 0m".
    // Hours go on past a day, as in "25h 3m", and a start that lies 60 seconds ahead of now reads
    // "<1m" rather than a negative time.
    const std::vector<std::pair<qint64, QString>> cases{
        {30, "<1m"},         {59 * 60 + 59, "59m"},          {60 * 60, "1h 0m"},
        {125 * 60, "2h 5m"}, {25 * 3600 + 3 * 60, "25h 3m"}, {-60, "<1m"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(formatDuration(at - seconds, now), text) << seconds;
}

TEST_F(FloorPlan, TheSamplePlanShowsEveryKindOfCard)
{
    openPlan();
    EXPECT_EQ(described("table-1-1"), "Table 1, Available, 2 chairs");
    EXPECT_EQ(described("table-1-6"), "Table 6, Occupied, Open bill, 25m, 4 chairs");
    EXPECT_EQ(described("table-1-9"), "Table 9, Occupied, No bill, 10m, 8 chairs");
    EXPECT_TRUE(described("table-1-8").contains(", 2h 5m,"));
    EXPECT_FALSE(switchIsOn("table-1-6")) << "on while the table is free";
    EXPECT_TRUE(switchIsOn("table-1-1"));
    EXPECT_FALSE(find("table_table-1-1/tableCancel"));
    EXPECT_TRUE(find("table_table-1-9/tableCancel")) << "also without a bill";
    // The counts in the bar cover both floors while the cards show one, so the expected numbers
    // come from the repository and not from the cards.
    const int taken = tables().occupiedCount();
    EXPECT_EQ(textOf("statOccupied"), QString::number(taken) + " Occupied");
    EXPECT_EQ(textOf("statTables"), QString::number(tables().totalTablesCount()) + " Tables");
    EXPECT_EQ(cards().size(), 10) << "the ground floor only";
}

TEST_F(FloorPlan, ACardsControlsSitAtItsCornersForTheTableItShowsInEitherDirection)
{
    // Opening leaves the window in its left-to-right language, so the first half measures that
    // direction and the second half its mirror image.
    openPlan();
    // Within the card, and how far its far side lies from the card's.
    const auto placeOf = [](const QString& tableId, const QString& control) {
        const QWidget& card = waitFor("table_" + tableId + "/tableOpen");
        const QWidget& part = waitFor("table_" + tableId + "/" + control);
        // Mapping to the card works only because the control is a descendant of it. The four
        // numbers are the gaps to the card's left, top, right and bottom edges, so a mirrored
        // layout swaps the first and the third.
        const QPoint at = part.mapTo(&card, QPoint{});
        return std::tuple{at.x(), at.y(), card.width() - at.x() - part.width(), card.height() - at.y() - part.height()};
    };
    const auto [toggleLeft, toggleTop, toggleRight, toggleBottom] = placeOf("table-1-6", "tableSwitch");
    EXPECT_EQ(std::tuple(toggleLeft, toggleTop), std::tuple(12, 12));
    const auto [cancelLeft, cancelTop, cancelRight, cancelBottom] = placeOf("table-1-6", "tableCancel");
    EXPECT_EQ(std::tuple(cancelRight, cancelBottom), std::tuple(12, 10));
    EXPECT_GT(cancelLeft, toggleLeft + 36) << "as wide as its word";

    // A filter brings a taken table to the first card, which showed a free one.
    tap("statOccupied");
    // The cancel button must keep its gap of 12 to the right edge after its card has changed
    // tables.
    EXPECT_EQ(std::get<2>(placeOf("table-1-6", "tableCancel")), 12);
    tap("statOccupied");
    // With the filter off again the first card is back on a free table, and no cancel button from
    // the taken one may remain.
    EXPECT_FALSE(find("table_table-1-1/tableCancel"));

    // Changing the language on the open plan has to move controls that are already laid out: the
    // switch now lies 12 from the right edge and the cancel button 12 from the left.
    setLanguage("ar");
    settle();
    const auto [arabicToggleLeft, arabicToggleTop, arabicToggleRight, arabicToggleBottom] =
        placeOf("table-1-6", "tableSwitch");
    EXPECT_EQ(std::tuple(arabicToggleRight, arabicToggleTop), std::tuple(12, 12));
    const auto [arabicCancelLeft, arabicCancelTop, arabicCancelRight, arabicCancelBottom] =
        placeOf("table-1-6", "tableCancel");
    EXPECT_EQ(std::tuple(arabicCancelLeft, arabicCancelBottom), std::tuple(12, 10));
    EXPECT_GT(arabicCancelRight, arabicToggleRight + 36);
}

/// The loop's turns in which the plan paints its cards ahead, a few at a time.
void idle()
{
    for (int turn = 0; turn < 10; ++turn)
        settle();
}

// Takes a picture of the window as it stands, throws away the kept card pictures, and takes it
// again. The second one has to be painted anew, so any difference means that a kept picture was
// out of date.
TEST_F(FloorPlan, ACardPaintedFromItsKeptPictureShowsWhatOnePaintedAfreshWould)
{
    openPlan();
    // The minutes give the taken tables of both floors new faces, which the other floor's cards paint ahead.
    const auto paintedAheadOn = [this](const char* floor) {
        // The order is the point: the clock moves and the refresh brings new durations while the
        // other floor is still showing, the idle turns leave time to paint the hidden cards, and
        // only then is the floor switched. Switching earlier would leave nothing painted ahead to
        // compare.
        return [this, floor] {
            clock.advance(std::chrono::minutes{3});
            tap("refresh");
            idle();
            tap(QString{"floor_"} + floor);
        };
    };
    // Each step brings other tables to the cards or another look; what a card kept from before must not show.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"as first shown", [] {}},
        {"the taken tables only", [] { tap("statOccupied"); }},
        {"all again", [] { tap("statOccupied"); }},
        {"the upper floor, painted ahead", paintedAheadOn(sample::upperFloor)},
        {"minutes later",
         [this] {
             clock.advance(std::chrono::minutes{7});
             tap("refresh");
         }},
        {"dark", [this] { setDark(true); }},
        {"in Arabic", [this] { setLanguage("ar"); }},
        {"narrower", [this] { resize({1000, 720}); }},
        {"the ground floor in Arabic, painted ahead", paintedAheadOn(sample::groundFloor)},
    };
    for (const auto& [step, change] : steps) {
        change();
        settle();
        const QImage kept = window().grab().toImage();
        // Without this both pictures could come from the same kept ones, and they would match even
        // when those are wrong.
        forgetTableCardPictures();
        EXPECT_EQ(largestDifference(kept, window().grab().toImage()), 0) << step;
    }
}

// Covers cards that lie outside the viewport while their table changes, and three ways in which
// they must catch up: scrolling, a larger window, and accessibility being switched on.
TEST_F(FloorPlan, ACardOutOfSightShowsItsTableOnceScrollingOrALargerWindowBringsItIntoSight)
{
    // Two floors of thirty tables, all free on the first and all taken on the second: each card differs between them.
    auto& floors = office.state().floors;
    // This test builds its own floors instead of calling openPlan, which would add the sample
    // tables to them. Floors of other branches stay.
    std::erase_if(floors, [](const back_office::Floor& floor) { return floor.branchId == sample::mainBranch; });
    for (int number = 1; number <= 2; ++number) {
        back_office::Floor floor{
            .id = "far-" + std::to_string(number), .branchId = sample::mainBranch, .number = number};
        for (int table = 1; table <= 30; ++table) {
            // Each table gets a start time 600 seconds back, which the taken ones show as "10m".
            // The free tables carry it too, and their cards must not show it.
            floor.tables.push_back({.id = floor.id + "-" + std::to_string(table),
                                    .number = table,
                                    .chairs = 4,
                                    .occupied = number == 2,
                                    .occupiedAt = office.now().toSecsSinceEpoch() - 600});
        }
        floors.push_back(std::move(floor));
    }
    openWindow();
    signInAs(sample::cashier);
    rootNavigatorKey->pushNamed(Routes::tables);
    waitForPage(Routes::tables);
    waitUntil([] { return !tables().isLoading() && tables().floors().size() == 2; }, "the floors");
    settle();
    // The rest proves something only if this card starts out of sight, so the test stops here
    // otherwise.
    ASSERT_TRUE(partInSight(waitFor("table_far-1-30/tableOpen")).isEmpty()) << "the last card lies below the window";

    tap("floor_far-2");
    scrollIntoView(&waitFor("table_far-2-30/tableOpen"));
    settle();
    EXPECT_EQ(described("far-2-30"), "Table 30, Occupied, No bill, 10m, 4 chairs");
    EXPECT_FALSE(switchIsOn("far-2-30"));
    EXPECT_TRUE(find("table_far-2-30/tableCancel"));

    // Back at the top, the first floor again, and then a window tall enough for every card.
    scrollIntoView(&waitFor("table_far-2-1/tableOpen"));
    tap("floor_far-1");
    settle();
    resize({1280, 2000});
    settle();
    EXPECT_EQ(described("far-1-30"), "Table 30, Available, 4 chairs");
    EXPECT_TRUE(switchIsOn("far-1-30"));
    EXPECT_FALSE(find("table_far-1-30/tableCancel"));

    // A screen reader that starts listening may read the cards out of sight at once.
    resize({1280, 800});
    tap("floor_far-2");
    settle();
    ASSERT_TRUE(partInSight(waitFor("table_far-2-30/tableOpen")).isEmpty());
    // Switching accessibility on is the event under test, since the card is still out of sight and
    // nothing else would refresh it. It goes off again at once so that the setting does not
    // outlive this test.
    QAccessible::setActive(true);
    QAccessible::setActive(false);
    settle();
    EXPECT_EQ(described("far-2-30"), "Table 30, Occupied, No bill, 10m, 4 chairs");
}

TEST_F(FloorPlan, TheWindowWidthChoosesThePhoneBodyAndTheColumns)
{
    openPlan();
    // The pairs sit on both sides of each step: 899 still gives three columns and 900 four, 1199
    // four and 1200 six. 600 is the narrowest width with the grid, and 599 below gives the phone
    // body. Ten cards are enough to fill a row of six.
    const std::vector<std::pair<int, int>> widths{{600, 3}, {899, 3}, {900, 4}, {1199, 4}, {1200, 6}};
    for (const auto& [width, columns] : widths) {
        resize({width, 800});
        settle();
        ASSERT_TRUE(find("tablesGridBody")) << width;
        EXPECT_EQ(columnsShown(), columns) << width;
    }
    resize({599, 800});
    settle();
    EXPECT_FALSE(find("tablesGridBody"));
    EXPECT_TRUE(find("tablesPhoneBody"));
    EXPECT_TRUE(find("tablesSummary"));
}

TEST_F(FloorPlan, AFailedRefreshKeepsTheCardsUnderTheStrip)
{
    openPlan();
    // The fault applies to one read only, so the read after the tap on the strip succeeds and the
    // strip can go.
    office.failOnce(getFloors, Fault::error(500));
    tap("refresh");
    waitFor("tablesNotUpToDate");
    EXPECT_EQ(cards().size(), 10);
    tap("tablesNotUpToDate");
    waitUntilGone("tablesNotUpToDate");
    EXPECT_EQ(cards().size(), 10);
}

TEST_F(FloorPlan, WithoutFloorsTheBodySaysWhy)
{
    // Nothing is cached either: every read fails, and then hangs while the plan opens.
    office.addSampleTables();
    // The reads fail from before the sign-in, so no floors are left over from it to show in place
    // of the skeleton.
    office.failAlways(getFloors, Fault::error(500));
    openWindow();
    signInAs(sample::cashier);
    office.failAlways(getFloors, Fault::hang());
    rootNavigatorKey->pushNamed(Routes::tables);
    waitFor("tablesSkeleton");
    EXPECT_FALSE(find("refresh")->isEnabled()) << "a read runs";
    // The fault changes before the held read is dropped, so that a read that follows fails as well
    // instead of hanging again.
    office.failAlways(getFloors, Fault::error(500));
    office.dropHeld();
    waitFor("tablesFailed");
    EXPECT_FALSE(textOf("tablesError").isEmpty());

    office.clearFaults();
    // An office without floors answers the retry successfully but with an empty list, which must
    // read differently from a failed read.
    office.state().floors.clear();
    tap("tryAgain");
    waitFor("noFloors");
    EXPECT_TRUE(shows(said("noFloors")));
}

TEST_F(FloorPlan, TheCountsFilterTheSelectedFloor)
{
    openPlan();
    const QStringList all = cardIds();
    tap("statAvailable");
    const QStringList free = cardIds();
    EXPECT_FALSE(free.contains("table-1-6"));
    // The tap goes from one filter directly to the other. Only a second tap on the active one, as
    // below, lifts the filter.
    tap("statOccupied");
    EXPECT_EQ(cardIds(), (QStringList{"table-1-6", "table-1-7", "table-1-8", "table-1-9"}))
        << "straight from one filter to the other";
    tap("statOccupied");
    EXPECT_EQ(cardIds(), all);

    // The upper floor's one taken table is freed on the server: the filter there finds nothing, the counts still do.
    office.state().table(sample::upperFloorTable).occupied = false;
    // The bill goes along with the flag, so nothing on the server still marks the table as taken.
    office.state().table(sample::upperFloorTable).billId.clear();
    await(tables().fetchFloors(sample::mainBranch));
    tap(QString{"floor_"} + sample::upperFloor);
    tap("statOccupied");
    waitForText(said("noOccupiedTables"));
    EXPECT_TRUE(cards().isEmpty());
    // The ground floor's four taken tables still count here, although the floor on screen has
    // none.
    EXPECT_EQ(textOf("statOccupied"), "4 Occupied");
    tap("showAllTables");
    EXPECT_EQ(cards().size(), 6);
    EXPECT_EQ(textOf(QString{"floor_"} + sample::upperFloor), "Floor 2");
}

TEST_F(FloorPlan, OnAPhoneTheTilesGrowOnceATableIsTaken)
{
    openPlan(phoneWindow);
    EXPECT_EQ(textOf("floorTableCount"), "10 tables");
    EXPECT_EQ(textOf("floorHeading"), "Floor 1 tables");
    ASSERT_TRUE(find("floorSelector/segment_0") || find(QString{"floorSelector/floor_"} + sample::groundFloor));
    EXPECT_TRUE(switchIsOn("table-1-6")) << "the phone's switch is on while the table is taken";
    EXPECT_FALSE(switchIsOn("table-1-1"));
    // The tile height follows the tables on show: 176 while a taken one is among them, and 134
    // once the filter leaves only free ones.
    const int tall = cards().first()->height();
    EXPECT_EQ(tall, qRound((176_pd).px()));

    tap("statAvailable");
    EXPECT_EQ(textOf("floorTableCount"), "10 tables") << "counts the floor before the filter";
    EXPECT_EQ(cards().first()->height(), qRound((134_pd).px()));
    // Three tiles need 20 pixels beyond their own widths. With exactly that there are three
    // columns, and with one pixel less two.
    EXPECT_EQ(PhoneTableTile::columnsFor(3 * (100_pd).px() + 20, 10), 3);
    EXPECT_EQ(PhoneTableTile::columnsFor(3 * (100_pd).px() + 19, 10), 2);
}

TEST_F(FloorPlan, FourFloorsOnAPhoneScrollAsTabs)
{
    // Together with the two sample floors these make four. Removing one and reading the floors
    // again must change the control on the open page.
    for (int extra = 3; extra <= 4; ++extra)
        office.state().floors.push_back({.id = "floor-" + std::to_string(extra),
                                         .branchId = sample::mainBranch,
                                         .number = extra,
                                         .tables = {{.id = "table-x-" + std::to_string(extra), .number = 1}}});
    openPlan(phoneWindow);
    EXPECT_TRUE(find("floorSelector/floorTabs"));
    office.state().floors.pop_back();
    await(tables().fetchFloors(sample::mainBranch));
    settle();
    EXPECT_FALSE(find("floorSelector/floorTabs")) << "three floors give the segmented control";
}

TEST_F(FloorPlan, TheSwitchesAndCancelWaitWhileATableActionRuns)
{
    openPlan();
    office.failOnce(putTable, Fault::hang());
    tap("table_table-1-2/tableSwitch");
    // The request has to be held at the office before the buttons are checked, or they might be
    // read before the action has begun.
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    // The controls looked at belong to other tables, because one running action blocks the whole
    // plan and not just its own card.
    EXPECT_FALSE(find("table_table-1-3/tableSwitch")->isEnabled());
    EXPECT_FALSE(find("table_table-1-6/tableCancel")->isEnabled());
    office.release();
    waitUntil([] { return !tables().isActing(); }, "the occupancy change");
    settle();
    EXPECT_EQ(toastText(), "Table 2 occupied");
    EXPECT_TRUE(find("table_table-1-3/tableSwitch")->isEnabled());
    EXPECT_TRUE(find("table_table-1-6/tableCancel")->isEnabled());
}

TEST_F(FloorPlan, ATableHoldingATabParkedHereIsNotFreed)
{
    openPlan();
    parkTab("table-1-3");
    // The office still has this table as free. The parked tab alone makes its card read as
    // occupied, which is why the switch then asks to free it.
    EXPECT_TRUE(described("table-1-3").startsWith("Table 3, Occupied, No bill"));
    tap("table_table-1-3/tableSwitch");
    tap("dialogConfirm");
    waitUntil([] { return !toastText().isEmpty(); }, "the refusal");
    EXPECT_EQ(toastText(), "الطاولة بها طلبات غير مدفوعة");
    // The refusal comes from the till itself, before any request is made.
    EXPECT_EQ(office.count(putTable), 0);
    EXPECT_TRUE(described("table-1-3").startsWith("Table 3, Occupied"));
}

TEST_F(FloorPlan, AFreeWithoutAConnectionWaitsForTheServer)
{
    openPlan();
    setOnline(false);
    tap("table_table-1-9/tableSwitch");
    tap("dialogConfirm");
    waitUntil([] { return !toastText().isEmpty(); }, "the notice");
    EXPECT_EQ(toastText(), "Table 9 freed — sent once the connection is back");
    // The card shows the table as free straight away, while the office has not been told anything
    // yet.
    EXPECT_TRUE(described("table-1-9").startsWith("Table 9, Available"));
    EXPECT_EQ(office.count(putTable), 0);

    setOnline(true);
    tap("refresh");
    // The change made offline must arrive exactly once, and only now does the office's own table
    // become free.
    ASSERT_EVENTUALLY(office.count(putTable) == 1);
    EXPECT_EQ(office.lastRequest(putTable).json, Json::parse(R"({"occupied":false})"));
    EXPECT_FALSE(office.state().table(sample::seatedNoBillTable).occupied);
}

TEST_F(FloorPlan, CancellingAllFromTheCardSaysWhatFailedAndKeepsTheTableTaken)
{
    // Four orders and a single failing cancel give "3 cancelled, 1 failed". They are booked before
    // the plan opens, so its first read already shows the bill.
    for (int round = 0; round < 4; ++round)
        office.call(sample::cashier, "POST", "/dashboard/cashier/make-order",
                    sample::tableRound(sample::hummus, 1, "table-1-3"));
    openPlan();
    office.failOnce("POST /dashboard/cashier/orders/*/cancel", Fault::error(500));
    tap("table_table-1-3/tableCancel");
    tap("dialogConfirm");
    waitUntil([] { return toastText().contains("cancelled"); }, "the outcome");
    EXPECT_EQ(toastText(), "3 cancelled, 1 failed. Try again.");
    waitUntil([] { return !tables().isLoading(); }, "the floors");
    settle();
    // One order is still unpaid, so the table must keep its bill and stay taken.
    EXPECT_TRUE(described("table-1-3").startsWith("Table 3, Occupied, Open bill"));
}

TEST_F(FloorPlan, AParkedTabIsRecalledFromItsCard)
{
    openPlan();
    parkTab("table-1-3");
    tap("table_table-1-3/tableOpen");
    EXPECT_EQ(toastText(), "The order of table 3 is in the cart");
    // The id is the one parkTab built, which ties the cart to this very tab and not to some other
    // held order.
    EXPECT_EQ(sl.get<cart::HeldOrdersRepository>().recalledId(), "tab-table-1-3");
    waitUntil([] { return !pageNames().contains(Routes::tables); }, "the way home");
}

TEST_F(FloorPlan, AWaiterWithoutTheRightIsToldSoAndNothingIsSent)
{
    openPlan(desktopWindow, sample::waiter);
    // Forgets the requests made while signing in and opening the plan, so the count below covers
    // the tap alone.
    office.clearRequests();
    tap("table_table-1-6/tableCancel");
    EXPECT_EQ(toastText(), said("noPermissionToChangeStatus"));
    EXPECT_FALSE(find("appDialog"));
    EXPECT_EQ(office.count("POST *"), 0);
}

TEST_F(FloorPlan, OpeningATableOnlineShowsItsBillAndOfflineHandsItToCheckout)
{
    openPlan();
    // Counted before the bill opens, so that exactly one more read shows that coming back
    // refreshed the plan.
    const int reads = office.count(getFloors);
    tap("table_table-1-6/tableOpen");
    waitForPage("tableSession");
    Navigator::of(nullptr).pop();
    ASSERT_EVENTUALLY(office.count(getFloors) == reads + 1) << "the plan is read again";

    setOnline(false);
    tap("table_table-1-5/tableOpen");
    EXPECT_EQ(toastText(), "No connection: the next order goes to table 5");
    // An assertion that stops the test, since the next lines look inside the optional.
    ASSERT_TRUE(checkout::pendingCheckoutTable);
    EXPECT_EQ(checkout::pendingCheckoutTable->tableId, "table-1-5");
    EXPECT_EQ(checkout::pendingCheckoutTable->floorId, sample::groundFloor);
    waitUntil([] { return !pageNames().contains(Routes::tables); }, "the way home");
    // The pending table is shared by the whole process, so it is cleared here to keep it out of
    // the next test's checkout.
    checkout::pendingCheckoutTable.reset();
}

} // namespace
} // namespace vantrel::dine_in
