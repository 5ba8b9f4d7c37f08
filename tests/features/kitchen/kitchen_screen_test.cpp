#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_repository.h"
#include "features/kitchen/domain/kitchen_repository.h"
#include "features/kitchen/presentation/kitchen_bloc.h"
#include "shared/kit/item_list.h"
#include "shared/navigation/navigator.h"
#include "support/journey.h"
#include "support/kitchen_driver.h"
#include "support/pictures.h"
#include "support/reader.h"
#include "support/sign_in.h"

#include <QAbstractEventDispatcher>
#include <QListView>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>

namespace vantrel::kitchen {
namespace {

using namespace test;

/// The card of order `number` in the lanes on screen: its list and its row.
std::optional<std::pair<QListView*, QModelIndex>> cardOf(const QString& number)
{
    for (auto* view : window().findChildren<QListView*>()) {
        if (!view->objectName().startsWith("cards_") || !view->isVisible())
            continue;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex card = view->model()->index(row, 0);
            const QString spoken = card.data(Qt::DisplayRole).toString();
            if (spoken.startsWith("#" + number + ",") || spoken.startsWith("#" + number + "،"))
                return std::pair{view, card};
        }
    }
    return std::nullopt;
}

void waitForCard(const QString& number)
{
    waitUntil([&] { return cardOf(number).has_value(); }, "the card of #" + number);
}

/// Taps the card's button, which runs along its foot, once no change is on its way: a tap meanwhile changes nothing.
void bump(const QString& number)
{
    kitchen_board::waitForTheAnswer();
    waitForCard(number);
    const auto [view, card] = *cardOf(number);
    const QRect row = view->visualRect(card);
    tapAt(*view->viewport(), {row.center().x(), row.bottom() - 40});
}

/// `cards` of a second board opened over the first, painted from nothing once it has read its orders.
/// The first lane's cards as the window shows them, where the lane stands once its board is laid out.
QImage firstLane()
{
    settle();
    const auto& lane = static_cast<const QWidget&>(waitFor("laneBody_0"));
    return window().grab({lane.mapTo(&window(), QPoint{}), lane.size()}).toImage();
}

/// The first lane as the window last painted it: what a change painted, and what it left as it was.
QImage firstLaneOnScreen()
{
    settle();
    const auto& lane = static_cast<const QWidget&>(waitFor("laneBody_0"));
    const QPoint at = lane.mapTo(&window(), QPoint{});
    return window().screen()->grabWindow(window().winId(), at.x(), at.y(), lane.width(), lane.height()).toImage();
}

QImage freshBoard()
{
    rootNavigatorKey->pushNamed(Routes::kitchen);
    waitForPage(Routes::kitchen);
    waitUntil([] { return !sl.get<KitchenRepository>().isLoading(); }, "the board");
    return firstLane();
}

bool hasButton(const QString& number)
{
    const QString spoken = cardOf(number)->second.data(Qt::DisplayRole).toString();
    return spoken.endsWith(vantrel::tr("startPreparing")()) || spoken.endsWith(vantrel::tr("markReady")()) ||
           spoken.endsWith(vantrel::tr("clearBoard")());
}

class KitchenScreenTest : public Journey {
protected:
    void openBoard(const std::string& user = sample::chef, QSize size = desktopWindow)
    {
        openWindow(size);
        signInAs(QString::fromStdString(user));
        waitUntil([] { return sl.get<WebSocketClient>().isConnected(); }, "the feed");
        if (user != sample::chef)
            rootNavigatorKey->pushNamed(Routes::kitchen);
        waitForPage(Routes::kitchen);
        waitUntil([] { return !sl.get<KitchenRepository>().isLoading(); }, "the board");
        settle();
    }

    QString sell(const Json& sale = sample::cashSale())
    {
        const Json order = office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sale).json()["order"];
        const QString number = QString::number(order.at("orderId").get<int>());
        waitForCard(number);
        return number;
    }

    /// Places `count` accepted online orders and waits until the last one's card is on the board; gives their numbers,
    /// oldest first.
    QStringList placeAccepted(int count = 1)
    {
        QStringList numbers;
        for (int i = 0; i < count; ++i)
            numbers.append(QString::number(office.placeOnlineOrder({.status = "accepted"}).at("orderId").get<int>()));
        waitForCard(numbers.last());
        return numbers;
    }

    static QListView& historyList() { return static_cast<QListView&>(waitFor("historyList")); }

    static QStringList historyRows()
    {
        const auto* view = qobject_cast<QListView*>(find("historyList"));
        QStringList ids;
        for (int row = 0; view && row < view->model()->rowCount(); ++row)
            ids.append(view->model()->index(row, 0).data(ItemList::idRole).toString());
        return ids;
    }

    static int shownOrders() { return static_cast<int>(historyRows().filter(QRegularExpression("^order_")).size()); }

    static bool offersMore() { return historyRows().contains(QStringLiteral("\x01loadMore")); }

    static void loadMore()
    {
        QListView& view = historyList();
        const QModelIndex footer = view.model()->index(view.model()->rowCount() - 1, 0);
        view.scrollTo(footer);
        settle();
        tapAt(*view.viewport(), view.visualRect(footer).center());
    }

    void readTheBoard(const QString& language, QSize size);

    void handOver(int count)
    {
        for (int i = 0; i < count; ++i) {
            const Json sale = office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::cashSale())
                                  .json()["order"];
            office.state().order(sale.at("_id"))["progress"] = "received";
        }
    }
};

TEST_F(KitchenScreenTest, AChefLandsOnTheBoardAndMovesAnOrderOnWithEachTap)
{
    openBoard();
    const QString number = placeAccepted().last();
    EXPECT_TRUE(machine.speakers.isLooping());

    bump(number);
    waitUntil([&] { return office.count(kitchen_board::update) == 1; }, "the first change");
    EXPECT_EQ(office.lastRequest(kitchen_board::update).json, Json({{"type", "order"}, {"progress", "preparing"}}));
    waitUntil([this] { return !machine.speakers.isLooping(); }, "silence");

    tap("tab_1");
    bump(number);
    waitUntil([&] { return office.count(kitchen_board::update) == 2; }, "the second change");
    EXPECT_EQ(office.lastRequest(kitchen_board::update).json["progress"], "finished");
    tap("tab_2");
    bump(number);
    waitUntil([&] { return !cardOf(number); }, "the order off the board");
    EXPECT_EQ(office.count(kitchen_board::update), 2);
}

TEST_F(KitchenScreenTest, APollWithNothingNewKeepsEveryCardAndTheScroll)
{
    openBoard();
    QStringList numbers;
    for (int i = 0; i < 8; ++i)
        numbers.append(sell());
    settle();
    auto& list = static_cast<QListView&>(waitFor("cards_0"));
    // The newest on top; the oldest on the whole board is number 1.
    ASSERT_EQ(list.model()->rowCount(), 8);
    EXPECT_TRUE(list.model()->index(0, 0).data().toString().startsWith("#" + numbers.last() + ", #8,"));
    EXPECT_TRUE(list.model()->index(7, 0).data().toString().startsWith("#" + numbers.first() + ", #1,"));

    QScrollBar& scroll = *static_cast<QAbstractScrollArea&>(waitFor("laneBody_0")).verticalScrollBar();
    scroll.setValue(scroll.maximum() / 2);
    const int scrolled = scroll.value();
    int changes = 0;
    const auto count = [&] { ++changes; };
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list, count);
    QObject::connect(list.model(), &QAbstractItemModel::rowsRemoved, &list, count);
    QObject::connect(list.model(), &QAbstractItemModel::modelReset, &list, count);
    QObject::connect(list.model(), &QAbstractItemModel::dataChanged, &list, count);

    const int polls = office.count("GET /dashboard/orders/chef");
    tap("refresh");
    waitUntil([&] { return office.count("GET /dashboard/orders/chef") > polls; }, "the poll");
    waitUntil([] { return !sl.get<KitchenRepository>().isLoading(); }, "the board");
    settle();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(scroll.value(), scrolled);
    EXPECT_GT(scrolled, 0);
}

TEST_F(KitchenScreenTest, ACardIsPaintedWholeInTheWindow)
{
    openBoard();
    const QString number = sell();
    settle();
    const auto [view, card] = *cardOf(number);
    const QRect row = view->visualRect(card);
    const QImage shot = window().grab().toImage();
    const QPoint corner = view->viewport()->mapTo(&window(), row.topLeft());
    // The board number and the order number stand at the start of the card's first line.
    const QColor surface = shot.pixelColor(corner + QPoint{row.width() / 2, row.height() / 2});
    int inked = 0;
    for (int x = 24; x < 200; ++x) {
        for (int y = 16; y < 70; ++y) {
            const QColor seen = shot.pixelColor(corner + QPoint{x, y});
            inked += std::abs(seen.lightness() - surface.lightness()) > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 300);
}

TEST_F(KitchenScreenTest, ACardThatABumpBringsIntoSightLooksAsOnABoardOpenedAfresh)
{
    openBoard();
    const QString first = placeAccepted(12).last();
    // A moment with nothing to do, in which the board makes the cards below those in sight ready.
    bool idled = false;
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window(), [&] { idled = true; },
        Qt::SingleShotConnection);
    waitUntil([&] { return idled; }, "a moment of rest");

    bump(first);
    waitUntil([&] { return office.count(kitchen_board::update) == 1; }, "the change");
    const QImage bumped = firstLane();

    EXPECT_LE(largestDifference(freshBoard(), bumped), 1);
}

TEST_F(KitchenScreenTest, WhatABumpATabAndTheClockRepaintIsWhatTheLanePaintsAfresh)
{
    openBoard();
    QStringList numbers = placeAccepted(12);
    const auto sameAsAfresh = [](const char* after) {
        const QImage shown = firstLaneOnScreen();
        const QImage fresh = firstLane();
        ASSERT_EQ(shown.size(), fresh.size()) << after;
        EXPECT_EQ(largestDifference(shown, fresh), 0) << after;
    };
    int bumped = 0;
    for (const QString language : {"en", "ar"}) {
        SCOPED_TRACE(language.toStdString());
        setLanguage(language);
        sameAsAfresh("a new language");
        // The newest order's card leads the lane, and every card after it moves up.
        bump(numbers.takeLast());
        waitUntil([&] { return office.count(kitchen_board::update) == bumped + 1; }, "the change");
        ++bumped;
        sameAsAfresh("a bump");
        tap("tab_1");
        tap("tab_0");
        sameAsAfresh("a tab");
        clock.advance(61s);
        sameAsAfresh("a minute");
    }

    // The cards as tall as their content, one under the other.
    tap("kitchenMenu");
    tap("menu_settings");
    tap("layout_list");
    press(Qt::Key_Escape);
    sameAsAfresh("the list");
    bump(numbers.takeLast());
    waitUntil([&] { return office.count(kitchen_board::update) == bumped + 1; }, "the change");
    sameAsAfresh("a bump in the list");
    tap("tab_1");
    tap("tab_0");
    sameAsAfresh("a tab in the list");
}

TEST_F(KitchenScreenTest, CardsKeptOnTheLightPageAreLaidAgainOnTheDarkOne)
{
    openBoard();
    const QString newest = placeAccepted(12).last();
    const QImage light = firstLaneOnScreen();
    // The cards' pictures were laid on the light page; the dark one lies under them now, also under those that a bump
    // moves, which are drawn from what was kept.
    setDark(true);
    bump(newest);
    waitUntil([&] { return office.count(kitchen_board::update) == 1; }, "the change");
    const QImage bumped = firstLaneOnScreen();
    EXPECT_LE(largestDifference(freshBoard(), bumped), 1);
    EXPECT_GT(largestDifference(light, bumped), 100);
}

TEST_F(KitchenScreenTest, ACardsClockMovesOnAsOnABoardOpenedAfresh)
{
    openBoard();
    placeAccepted();
    const QImage before = firstLane();
    clock.advance(61s);
    const QImage later = firstLane();
    EXPECT_GT(largestDifference(later, before), 100) << "the clock reads a minute more";

    // A request on its way as the clock leapt a minute may have raised the slow-server notice above the board, which
    // leaves the lane shorter: its top is compared.
    const QImage fresh = freshBoard();
    const QRect top{0, 0, std::min(fresh.width(), later.width()), std::min(fresh.height(), later.height())};
    EXPECT_EQ(largestDifference(fresh.copy(top), later.copy(top)), 0);
}

TEST_F(KitchenScreenTest, TheKeyboardMovesTheFocusedCardOn)
{
    openBoard();
    const Json first =
        office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::cashSale()).json()["order"];
    const QString second = sell();
    auto& list = static_cast<QListView&>(waitFor("cards_0"));
    list.setFocus();
    list.setCurrentIndex(list.model()->index(1, 0));
    press(Qt::Key_Return);
    waitUntil([&] { return office.count(kitchen_board::update) == 1; }, "the change");
    EXPECT_TRUE(office.lastRequest(kitchen_board::update)
                    .path.contains(QString::fromStdString(first.at("_id").get<std::string>())));
    waitUntil([&] { return list.model()->rowCount() == 1; }, "the card off the new lane");
    // The focus stays in the lane, on the card that is left.
    EXPECT_TRUE(list.currentIndex().data().toString().startsWith("#" + second + ","));
    EXPECT_TRUE(list.hasFocus());
}

TEST_F(KitchenScreenTest, ARefusedChangeComesBackWithANotice)
{
    openBoard();
    const QString number = sell();
    office.failOnce(kitchen_board::update, Fault::error(500));
    bump(number);
    waitUntil([] { return toastText().contains(vantrel::tr("actionFailed")()); }, "the notice");
    EXPECT_TRUE(cardOf(number));
}

TEST_F(KitchenScreenTest, AManagerIsAskedFirstAndAWaiterHasNoButtons)
{
    const QString number =
        QString::number(office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::cashSale())
                            .json()["order"]["orderId"]
                            .get<int>());
    openBoard(sample::owner);
    waitForCard(number);
    EXPECT_FALSE(machine.speakers.isLooping());
    bump(number);
    waitForText(vantrel::tr("chefOnlyActionTitle")());
    tapText(vantrel::tr("cancel")());
    settle();
    EXPECT_EQ(office.count("PUT *"), 0);
}

TEST_F(KitchenScreenTest, AWaiterSeesTheCardsWithoutButtons)
{
    office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::cashSale());
    openBoard(sample::waiter);
    waitForCard("101");
    EXPECT_FALSE(hasButton("101"));
}

TEST_F(KitchenScreenTest, AFullPageOfHistoryOffersTheNextOne)
{
    handOver(20);
    openBoard();
    tap("history");
    waitUntil([] { return offersMore(); }, "a full page");
    loadMore();
    waitUntil([] { return !offersMore(); }, "the end of the history");
    EXPECT_EQ(office.lastRequest("GET /dashboard/orders/chef/history").param("page"), "2");
}

TEST_F(KitchenScreenTest, AShortPageOfHistoryIsTheLast)
{
    handOver(19);
    openBoard();
    tap("history");
    waitUntil([] { return shownOrders() == 19; }, "the page");
    EXPECT_FALSE(offersMore());
}

TEST_F(KitchenScreenTest, TheNextAccountSeesNoneOfTheLastOnesHistory)
{
    handOver(3);
    openBoard();
    tap("history");
    waitUntil([] { return shownOrders() == 3; }, "the chef's history");

    signOut();
    waitForPage(Routes::login);
    signInAs(sample::owner);
    office.failOnce("GET /dashboard/orders", Fault::hang(), 3);
    rootNavigatorKey->pushNamed(Routes::kitchen);
    waitForPage(Routes::kitchen);
    tap("history");
    waitFor("historySkeleton");
    EXPECT_EQ(shownOrders(), 0);
    office.clearFaults();
    office.release();
}

TEST_F(KitchenScreenTest, ARefreshDuringALoadStartsAgainFromTheFirstPage)
{
    const QString history = "GET /dashboard/orders/chef/history";
    handOver(45);
    openBoard();
    tap("history");
    waitUntil([] { return offersMore(); }, "a full page");
    office.failOnce(history, Fault::hang());
    loadMore();
    waitUntil([&] { return office.heldCount() == 1; }, "the held page");
    tap("refresh");
    waitUntil([&] { return office.count(history) == 3; }, "the fresh first page");
    waitUntil([] { return offersMore(); }, "the fresh first page");
    office.release();
    settle();
    EXPECT_EQ(shownOrders(), 20);
    loadMore();
    waitUntil([&] { return office.count(history) == 4; }, "the next page");
    EXPECT_EQ(office.lastRequest(history).param("page"), "2");
    waitUntil([] { return shownOrders() == 40; }, "the second page");
}

TEST_F(KitchenScreenTest, ALoadDuringTheSilentRefreshGivesTheNextPageOfTheFreshList)
{
    const QString history = "GET /dashboard/orders/chef/history";
    handOver(45);
    openBoard();
    tap("history");
    waitUntil([] { return offersMore(); }, "a full page");
    loadMore();
    settle();
    waitUntil([] { return shownOrders() == 40; }, "two pages");
    tap("back");
    waitFor("history");

    // The fresh first page and a page asked for meanwhile both wait, and the first page lands first.
    office.failOnce(history, Fault::hang(), 2);
    tap("history");
    waitUntil([&] { return office.heldCount() == 1; }, "the held first page");
    EXPECT_EQ(shownOrders(), 40);
    loadMore();
    settle();
    office.releaseAt(0);
    waitUntil([] { return shownOrders() == 20; }, "the fresh first page");
    waitUntil([&] { return office.heldCount() == 1; }, "the held next page");
    office.release();
    waitUntil([] { return shownOrders() > 20; }, "the next page");
    while (offersMore()) {
        const int before = shownOrders();
        loadMore();
        waitUntil([&] { return shownOrders() > before; }, "the next page");
    }
    EXPECT_EQ(shownOrders(), 45);
    const QStringList ids = historyRows().filter(QRegularExpression("^order_"));
    QSet<QString> distinct;
    for (const QString& id : ids)
        distinct.insert(id.section('_', 1, -2));
    EXPECT_EQ(distinct.size(), 45);
}

/// The name of the group of choices that `choice` is heard in; empty outside one.
QString groupOf(const QAccessibleInterface& choice)
{
    for (const QAccessibleInterface* up = choice.parent(); up; up = up->parent()) {
        if (up->role() == QAccessible::Grouping)
            return up->text(QAccessible::Name);
    }
    return {};
}

/// What a screen reader finds wrong on the screen in sight: nothing, on each of the kitchen's screens.
void expectNothingAmissForAReader(const char* where)
{
    settle();
    EXPECT_THAT(readerProblems(), testing::IsEmpty()) << where;
    EXPECT_THAT(choiceActionProblems(), testing::IsEmpty()) << where;
    EXPECT_THAT(focusProblems(), testing::IsEmpty()) << where;
}

/// The lanes are heard as choices and a reader's press on a card's button moves its order on as a tap does.
void KitchenScreenTest::readTheBoard(const QString& language, QSize size)
{
    {
        setLanguage(language);
        openBoard(sample::chef, size);
        const QString number = placeAccepted().last();
        expectNothingAmissForAReader("the board");

        // The lanes are choices of one group, the open one selected, each with how many it holds.
        const QString newLane = said("kitchenLaneTab").replace("{lane}", said("newOrders")).replace("{count}", "1");
        const QString spokenLane =
            size == desktopWindow
                ? newLane
                : said("labelWithCount").replace("{label}", said("newOrders")).replace("{count}", "1");
        const QAccessibleInterface* lane = heard(spokenLane);
        ASSERT_TRUE(lane);
        EXPECT_EQ(lane->role(), QAccessible::Button);
        EXPECT_TRUE(lane->state().checked);
        EXPECT_EQ(groupOf(*lane), said("kitchenLanes"));

        // The card's button, named with its order, moves the order on as a tap on it does.
        const QString start = actingOnName("startPreparing", "#" + number);
        QAccessibleInterface* button = heard(start);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->role(), QAccessible::Button);
        pressHeard(start);
        waitUntil([&] { return office.count(kitchen_board::update) == 1; }, "the change");
        EXPECT_EQ(office.lastRequest(kitchen_board::update).json, Json({{"type", "order"}, {"progress", "preparing"}}));

        tap("tab_1");
        waitForCard(number);
        const QString ready = actingOnName("markReady", "#" + number);
        waitUntil([&] { return heard(ready) != nullptr; }, "the card's next step");
        expectNothingAmissForAReader("the second lane");
    }
}

TEST_F(KitchenScreenTest, AReaderHearsTheLanesAsChoicesAndPressesACardsButtonAsATapWould)
{
    readTheBoard("en", desktopWindow);
}

TEST_F(KitchenScreenTest, OnAnArabicPhoneTooTheReaderHearsTheLanesAndMovesAnOrderOn)
{
    readTheBoard("ar", phoneWindow);
}

TEST_F(KitchenScreenTest, AReaderReachesTheRestOfALongOrderAndTheSettingsAndHistory)
{
    openBoard();
    Json sale = sample::cashSale();
    for (int i = 0; i < 4; ++i)
        sale["items"].push_back(sale["items"][0]);
    const QString number = sell(sale);
    settle();
    // A long order in a grid cell shows its next part on a tap; a reader finds that as the card's expander.
    const QString more = actingOnName("more", "#" + number);
    QAccessibleInterface* expander = heard(more);
    ASSERT_TRUE(expander);
    EXPECT_TRUE(expander->state().collapsed);
    pressHeard(more);
    EXPECT_TRUE(heard(more)->state().expanded);
    EXPECT_EQ(office.count(kitchen_board::update), 0);
    // Page Down on the focused card shows its next part too, and sends nothing.
    waitFor("cards_0").setFocus();
    const QImage before = firstLane();
    press(Qt::Key_PageDown);
    EXPECT_NE(firstLane(), before);
    EXPECT_EQ(office.count(kitchen_board::update), 0);
    expectNothingAmissForAReader("the board");

    tap("kitchenMenu");
    expectNothingAmissForAReader("the menu");
    tap("menu_settings");
    waitFor("kitchenSettingsSheet");
    expectNothingAmissForAReader("the settings");
    const QAccessibleInterface* grid = heard(said("layoutGrid"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(groupOf(*grid), said("kitchenLayout"));
    press(Qt::Key_Escape);
    waitUntilGone("kitchenSettingsSheet");

    handOver(1);
    tap("history");
    waitFor("historyList");
    expectNothingAmissForAReader("the history");
}

} // namespace
} // namespace vantrel::kitchen
