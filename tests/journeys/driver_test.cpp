/*
 * Plays a driver's shift, and a manager's view of it, against a simulated back office, clock and
 * machine. Most tests place orders with `ready`, sign in with `startAsDriver` so that the first
 * load brings them, act on a card by its order id, and then compare the requests the office
 * recorded with what the window shows. Time passes for polls, location reports and repeated sounds
 * when a test advances the clock. Answers still arrive on their own schedule, so positive results
 * are awaited and absences are checked after settling.
 */
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_repository.h"
#include "features/driver/domain/driver_repository.h"
#include "features/driver/presentation/driver_orders_board.h"
#include "support/driver_cards.h"
#include "support/journey.h"
#include "support/reader.h"
#include "support/shell_driver.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>

namespace vantrel::test {
namespace {

using driver::CardButton;

const QString boardRoute = "GET /dashboard/orders/driver";
// The `*` stands in the place of the order's id, so updates of all orders are gathered under this
// one route.
const QString updateRoute = "PUT /dashboard/orders/driver/*/update";
const QString historyRoute = "GET /dashboard/orders/driver/history";

class DriverShift : public Journey {
protected:
    /// A delivery order that the kitchen has finished, given to the sample driver; its id.
    QString ready(back_office::OnlineOrder order = {})
    {
        // Status and driver are overwritten whatever the caller passes, while a progress given by
        // the caller is kept: `{.progress = "delivering"}` stays out for delivery and `{}` becomes
        // "finished".
        order.status = "accepted";
        order.assignedDriver = sample::driver;
        if (order.progress.empty())
            order.progress = "finished";
        // The order is placed without an announcement, so a board that is already open does not
        // hear of it from here; the test of the feed follows up with `assignDriver`.
        order.announce = false;
        const Json placed = office.placeOnlineOrder(order);
        // This is the office's internal id, by which the card helpers find a card. The number
        // printed on the card is another value, which `numberOf` looks up.
        return QString::fromStdString(placed.at("_id").get<std::string>());
    }

    void startAsDriver(QSize size = phoneWindow)
    {
        openWindow(size);
        signInAs(sample::driver);
        waitForPage(Routes::driver);
        // The page can be up before its orders are, so the repository is awaited too. Otherwise a
        // test could take a board still loading for an empty one.
        waitUntil([] { return sl.get<driver::DriverRepository>().hasLoaded(); }, "the board");
        settle();
    }

    std::vector<back_office::Request> updates() const { return office.requests(updateRoute); }

    static void waitForCard(const QString& id)
    {
        waitUntil([&] { return driverCards::shows(id); }, "the card of " + id);
    }

    /// What the window shows: a grab of a widget would paint it afresh.
    static QImage shownWindow() { return QGuiApplication::primaryScreen()->grabWindow(window().winId()).toImage(); }

    /// Runs `check` on the board in English and light, then in Arabic and dark.
    void inEachLook(const std::function<void(const QString& language)>& check)
    {
        // Settings are not put back afterwards: the application is left in Arabic and dark when
        // the loop ends.
        for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"ar", true}}) {
            setLanguage(language);
            setDark(dark);
            settle();
            check(language);
        }
    }

    /// The card's next step, as its label ends.
    static bool offers(const QString& id, const QString& step) { return driverCards::labelOf(id).endsWith(step); }

    /// The number a card shows for the order `id`.
    static QString numberOf(const QString& id)
    {
        // Searches the orders the repository holds now, so it works only after the board has
        // loaded. An unknown id gives an empty string, not a failure.
        for (const driver::DriverOrder& order : sl.get<driver::DriverRepository>().orders()) {
            if (order.id == id)
                return "#" + order.number();
        }
        return {};
    }

    /// What the card's button `key` is heard as on the card of `id`.
    static QString buttonName(const char* key, const QString& id) { return actingOnName(key, numberOf(id)); }

    static void expectNothingAmissForAReader(const char* where)
    {
        // Settling first keeps the checks from judging a page halfway through a change; `where`
        // then tells which page a failure belongs to.
        settle();
        EXPECT_THAT(readerProblems(), testing::IsEmpty()) << where;
        EXPECT_THAT(choiceActionProblems(), testing::IsEmpty()) << where;
        EXPECT_THAT(focusProblems(), testing::IsEmpty()) << where;
    }

    static QAbstractItemView& historyRows() { return dynamic_cast<QAbstractItemView&>(waitFor("driverHistoryRows")); }

    /// Whether the list ends in its "load more" footer.
    static bool offersMore()
    {
        QAbstractItemView& rows = historyRows();
        const int count = rows.model()->rowCount();
        // The footer is a row of the model like the orders, so ten orders with more to come make
        // 11 rows. The check on `count` comes first because an empty list has no last row to ask.
        return count > 0 && rows.model()->index(count - 1, 0).data(Qt::UserRole).toString().endsWith("loadMore");
    }

    static void tapLoadMore()
    {
        QAbstractItemView& rows = historyRows();
        const QModelIndex footer = rows.model()->index(rows.model()->rowCount() - 1, 0);
        // The footer may lie below the visible part, where a tap would miss it. Its rectangle is
        // taken only after scrolling has settled, and in the viewport's coordinates, hence the tap
        // on the viewport and not on the list.
        rows.scrollTo(footer);
        settle();
        tapAt(*rows.viewport(), rows.visualRect(footer).center());
    }
};

TEST_F(DriverShift, ADriverLandsOnTheBoardThatRefreshesEveryTwelveSeconds)
{
    const QString card = ready();
    startAsDriver();
    waitForCard(card);
    for (const char* tab : {"tab_orders", "tab_map", "tab_records", "tab_profile"})
        EXPECT_TRUE(find(tab)) << tab;
    EXPECT_EQ(office.lastRequest(boardRoute).target, "/dashboard/orders/driver?locale=ar");

    // Counted after the board has settled, so the requests of signing in are already included and
    // exactly one more can be put down to the twelve seconds.
    const int before = office.count(boardRoute);
    clock.advance(12s);
    ASSERT_EVENTUALLY(office.count(boardRoute) == before + 1);
}

TEST_F(DriverShift, TheCardsAgeWithTheMinute)
{
    const QString card = ready({.minutesAgo = 5});
    startAsDriver();
    const auto badge = dynamic_cast<driver::DriverOrdersBoard&>(waitFor("driverBoard/driverCards")).badgeOf(card);
    ASSERT_TRUE(badge);
    // The badge's rectangle is relative to its list's viewport, but the picture is taken of the
    // whole window, so the corner is mapped before cropping.
    const QRect area{badge->first->viewport()->mapTo(&window(), badge->second.topLeft()), badge->second.size()};
    // The badge as the window shows it: a grab of a widget would paint it afresh.
    const auto shown = [&] {
        return QGuiApplication::primaryScreen()->grabWindow(window().winId()).toImage().copy(area);
    };
    // Only the screen's clock is left to tick: a poll on its way while the clock jumps would look slow.
    sl.get<driver::DriverRepository>().stopPolling();
    settle();
    const QImage before = shown();
    // Half a minute must leave the badge alike to the pixel. The second half completes 60 s,
    // making an order that was five minutes old six, and only then may the picture differ.
    clock.advance(30s);
    settle();
    EXPECT_EQ(shown(), before);
    clock.advance(30s);
    settle();
    EXPECT_NE(shown(), before);
}

TEST_F(DriverShift, TheCardsThatSlideUpAfterAHandOverShowWhatAFreshBoardShows)
{
    // Six orders aged 0, 7, 14, 21, 28 and 35 minutes, so the cards differ and a card painted in
    // another's place would show. Two are handed over, one in each look, and four remain.
    for (int minutes = 0; minutes < 6; ++minutes)
        ready({.progress = "delivering", .minutesAgo = minutes * 7});
    startAsDriver();
    inEachLook([&](const QString& language) {
        // The first card is chosen because its leaving makes those after it move up.
        const QString first = driverCards::ids().front();
        driverCards::tap(first, CardButton::primary);
        tap("dialogConfirm");
        waitUntil([&] { return !driverCards::shows(first); }, "the card handed over");
        settle();
        const QImage after = shownWindow();
        // Repainting redraws everything from the present state, so remnants of the slide that were
        // left on the screen would make the two pictures differ.
        window().repaint();
        EXPECT_EQ(after, shownWindow()) << qPrintable(language);
    });
}

TEST_F(DriverShift, AStartedCardShowsWhatAFreshBoardShows)
{
    for (int minutes = 0; minutes < 4; ++minutes)
        ready({.minutesAgo = minutes * 7});
    startAsDriver();
    inEachLook([&](const QString& language) {
        const QStringList ids = driverCards::ids();
        // Each look needs a card not yet started: the one started in English is out for delivery
        // by the time the Arabic round searches, so the search passes over it.
        const auto waiting =
            std::ranges::find_if(ids, [](const QString& id) { return offers(id, said("startDelivering")); });
        ASSERT_NE(waiting, ids.end());
        const QString card = *waiting;
        driverCards::tap(card, CardButton::primary);
        waitUntil([&] { return offers(card, said("markDelivered")); }, "the card out for delivery");
        // The chip appears with the tracking, so it is awaited before the first picture; otherwise
        // it could show up in the second picture alone.
        waitFor("trackingChip");
        settle();
        const QImage after = shownWindow();
        // Another language lays every card out and paints it again.
        setLanguage(language == "en" ? "ar" : "en");
        settle();
        setLanguage(language);
        settle();
        EXPECT_EQ(after, shownWindow()) << qPrintable(language);
    });
}

TEST_F(DriverShift, TwoTapsStartOneDeliveryAndTheReportsFollow)
{
    const QString card = ready();
    startAsDriver();
    // The update is held without an answer, which keeps the first tap's request under way while
    // the second tap is made.
    office.failOnce(updateRoute, Fault::hang());
    driverCards::tap(card, CardButton::primary);
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    // The card shows the delivery out at once, so the second tap asks about handing it over.
    driverCards::tap(card, CardButton::primary);
    EXPECT_EQ(textOf("dialogTitle"), said("markDelivered"));
    tap("dialogCancel");
    office.release();
    waitFor("trackingChip");
    // Two taps, one request: the second opened a question that was cancelled, so it sent nothing.
    ASSERT_EQ(updates().size(), 1);
    EXPECT_EQ(updates().at(0).json, Json::parse(R"({"type":"order","progress":"delivering","lat":24.71,"lng":46.67})"));
    EXPECT_TRUE(offers(card, said("markDelivered")));

    // With the delivery under way the position is reported again after twelve seconds, without
    // another tap.
    clock.advance(12s);
    ASSERT_EVENTUALLY(updates().size() == 2);
}

TEST_F(DriverShift, ARefusedStartOrNoLocationLeavesTheCardReady)
{
    const QString card = ready();
    startAsDriver();

    office.failOnce(updateRoute, Fault::error(422));
    driverCards::tap(card, CardButton::primary);
    ASSERT_EVENTUALLY(toastText() == said("actionFailed"));
    // The card shows the delivery as out before the office answers, so a refusal has to bring the
    // earlier step back.
    EXPECT_TRUE(offers(card, said("startDelivering")));

    machine.whereabouts.serviceOn = false;
    driverCards::tap(card, CardButton::primary);
    EXPECT_EQ(textOf("dialogMessage"), said("locationServiceOff"));
    // With the location service off there is nothing to choose, so the dialog has no cancel button
    // and is closed by Escape before the next tap.
    EXPECT_FALSE(find("dialogCancel"));
    press(Qt::Key_Escape);

    // The service is switched on again so that the denied permission is the only obstacle left,
    // and its dialog leads to the settings.
    machine.whereabouts.serviceOn = true;
    machine.whereabouts.permission = LocationPermission::deniedForever;
    driverCards::tap(card, CardButton::primary);
    EXPECT_EQ(textOf("dialogConfirm"), said("openSettings"));
    tap("dialogConfirm");
    EXPECT_EQ(machine.whereabouts.settingsOpened, 1);
    // The single update is the one refused with 422. Neither attempt without a location reached
    // the office.
    EXPECT_EQ(updates().size(), 1);
}

TEST_F(DriverShift, DeliveringCashAsksAboutTheMoneyFirst)
{
    const QString card = ready({.paymentMethod = "cash", .progress = "delivering"});
    startAsDriver();
    driverCards::tap(card, CardButton::primary);
    EXPECT_EQ(textOf("dialogMessage"), said("confirmDeliveredCash"));
    tap("dialogCancel");
    EXPECT_TRUE(updates().empty());

    driverCards::tap(card, CardButton::primary);
    tap("dialogConfirm");
    ASSERT_EVENTUALLY(updates().size() == 1);
    // Handing over sends the new progress alone, whereas the start also carries latitude and
    // longitude.
    EXPECT_EQ(updates().at(0).json, Json::parse(R"({"type":"order","progress":"delivered"})"));
    waitFor("driverEmptyBoard");
}

TEST_F(DriverShift, CallsWithTheLeadingZeroAndFallsBackToTheMapApplication)
{
    const QString card = ready();
    // Changed after the order is placed and before the driver signs in, so that the first load
    // already brings the number without its zero.
    office.state().onlineOrders.back()["customer"]["phone"] = "501234567";
    // Refusing "https" makes the usual map link fail, which forces the directions onto the "geo"
    // address. The refused attempt is not among those opened, so the call and the map make two.
    machine.launches.refusedSchemes = {"https"};
    startAsDriver();

    driverCards::tap(card, CardButton::call);
    driverCards::tap(card, CardButton::getDirections);
    ASSERT_EQ(machine.launches.opened.size(), 2);
    EXPECT_EQ(machine.launches.opened.at(0), QUrl("tel:0501234567"));
    EXPECT_EQ(machine.launches.opened.at(1), QUrl("geo:24.7004,46.6852?q=24.7004,46.6852"));
}

TEST_F(DriverShift, TheInvoiceShowsTheServersFiguresElseTheOrdersOwn)
{
    const QString card = ready();
    startAsDriver();
    driverCards::tap(card, CardButton::details);
    waitFor("invoiceBody");
    EXPECT_TRUE(find("invoiceId"));
    EXPECT_TRUE(find("taxNumber"));

    // The lines follow a switch of language like the rest of the sheet.
    const Json& line = office.state().order(card.toStdString()).at("items").at(0);
    const auto name = [&](const char* key) { return QString::fromStdString(line.at(key).get<std::string>()); };
    EXPECT_TRUE(textOf("invoiceBody/lines").contains(name("nameEN")));
    // The sheet stays open through both switches, so its lines have to be rewritten in place and
    // not merely be right on opening.
    setLanguage("ar");
    settle();
    EXPECT_TRUE(textOf("invoiceBody/lines").contains(name("nameAR")));
    EXPECT_FALSE(textOf("invoiceBody/lines").contains(name("nameEN")));
    setLanguage("en");
    settle();
    EXPECT_TRUE(textOf("invoiceBody/lines").contains(name("nameEN")));
    press(Qt::Key_Escape);

    // Without an "invoice" the order's own total shows, never 0.00.
    office.failOnce("GET /dashboard/orders/driver/*/invoice", Fault::answer(200, {{"success", true}}));
    driverCards::tap(card, CardButton::details);
    waitFor("ownBody");
    EXPECT_FALSE(find("invoiceId"));
    // This order's total differs from its subtotal, so a sheet that showed the subtotal twice
    // would fail here.
    EXPECT_NE(textOf("ownBody/grandTotal"), textOf("ownBody/subtotal"));
    press(Qt::Key_Escape);
}

TEST_F(DriverShift, HistoryAsksForTheSamePageAgainAfterAFailure)
{
    // The day holds 23 orders in pages of ten. The rows go from 11 (10 and the footer) to 21 (20
    // and the footer) and end at 23, where no footer is left.
    office.addDriverDay();
    startAsDriver();
    tap("tab_records");
    ASSERT_EVENTUALLY(historyRows().model()->rowCount() == 11);
    EXPECT_TRUE(offersMore());
    EXPECT_EQ(office.lastRequest(historyRoute).target, "/dashboard/orders/driver/history?locale=ar&page=1&length=10");

    office.failOnce(historyRoute, Fault::error(500));
    tapLoadMore();
    ASSERT_EVENTUALLY(office.count(historyRoute) == 2);
    EXPECT_EQ(office.lastRequest(historyRoute).param("page"), "2");
    settle();
    ASSERT_EVENTUALLY(offersMore());
    // The failed answer may still be on its way, and a tap while a page loads asks for nothing: the driver taps again.
    ASSERT_TRUE(eventually([&] {
        // The count is checked before tapping, so once the third request has gone out no further
        // tap can ask for the page after it.
        if (office.count(historyRoute) >= 3)
            return true;
        tapLoadMore();
        return false;
    }));
    ASSERT_EVENTUALLY(historyRows().model()->rowCount() == 21);
    // Still page 2: the failed request must not have moved the page on, or ten orders would be
    // skipped.
    EXPECT_EQ(office.lastRequest(historyRoute).param("page"), "2");
    tapLoadMore();
    ASSERT_EVENTUALLY(historyRows().model()->rowCount() == 23);
    EXPECT_EQ(office.lastRequest(historyRoute).param("page"), "3");
    EXPECT_FALSE(offersMore());
}

TEST_F(DriverShift, AFeedAssignmentShowsAtOnceAndTheSwitchSilencesTheNext)
{
    startAsDriver();
    // The assignment comes by the feed alone, which may still be connecting once the board has loaded.
    waitUntil([] { return sl.get<WebSocketClient>().isConnected(); }, "the feed");
    // Placed after the board has loaded, so the first load cannot have brought it. The test
    // advances the clock by 10 s in all, less than one polling interval, which leaves the feed as
    // the source.
    const QString card = ready();
    office.assignDriver(office.state().onlineOrders.back().at("_id"), sample::driver);
    waitForCard(card);
    ASSERT_EVENTUALLY(machine.speakers.count(Sounds::newOrder) == 1);
    // The alert repeats while the order waits: one sound at once and two more within these ten
    // seconds.
    clock.advance(10s);
    EXPECT_EQ(machine.speakers.count(Sounds::newOrder), 3);

    tap("tab_profile");
    tap("driverAlertSound");
    EXPECT_FALSE(sl.get<AppSettingsRepository>().values().driverAlertSoundOn);
    const QString next = ready();
    office.assignDriver(office.state().onlineOrders.back().at("_id"), sample::driver);
    tap("tab_orders");
    waitForCard(next);
    // The count runs over the whole test, so staying at 3 means that the second assignment added
    // no sound although its card appeared.
    EXPECT_EQ(machine.speakers.count(Sounds::newOrder), 3);
}

TEST_F(DriverShift, TheKeysReachEveryButtonOfTheFocusedCard)
{
    const QString card = ready();
    startAsDriver();
    auto& column = dynamic_cast<QAbstractItemView&>(waitFor("driverBoard/driverColumn0"));
    column.setFocus();
    // The keys act on the current card, so the list is given both the focus and a current row
    // before any key is pressed.
    column.setCurrentIndex(column.model()->index(0, 0));
    settle();

    // The first press picks the next step, the second the bill after it; in Arabic the next lies to the left.
    const Qt::Key next = window().isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key back = next == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    press(next);
    press(next);
    press(Qt::Key_Return);
    waitFor("invoiceBody");
    // Return opened the bill and did not also trigger the card's next step.
    EXPECT_TRUE(updates().empty());
    press(Qt::Key_Escape);

    column.setFocus();
    // The card remembers which button was picked while the bill was open, so one press back leads
    // from the bill to the next step.
    press(back);
    press(Qt::Key_Space);
    ASSERT_EVENTUALLY(updates().size() == 1);
    EXPECT_EQ(updates().at(0).json.at("progress"), "delivering");
}

TEST_F(DriverShift, AfterSignOutNothingMoreIsSent)
{
    const QString card = ready();
    startAsDriver();
    driverCards::tap(card, CardButton::primary);
    // Location reports must be running before the sign-out, or their silence afterwards would
    // prove nothing.
    waitFor("trackingChip");
    tap("tab_profile");
    tap("driverLogout");
    tap("dialogConfirm");
    waitForPage(Routes::login);

    const int sent = office.count("*");
    // A minute spans five of the twelve-second intervals of both the polls and the location
    // reports, so either one left running would be counted.
    clock.advance(60s);
    settle();
    EXPECT_EQ(office.count("*"), sent);
    EXPECT_TRUE(sl.get<driver::DriverRepository>().orders().isEmpty());
}

TEST_F(DriverShift, AManagerWatchesEveryDeliveryFromTheRail)
{
    ready();
    office.openDrawer(sample::owner);
    navigation::skipOnboarding();
    openWindow(QSize{1000, 720});
    signInAs(sample::owner);
    EXPECT_TRUE(navigation::items().contains("delivery"));
    navigation::goTo("delivery");
    waitFor("driverBoard");
    // A manager's board asks another route than a driver's: all current deliveries, not those of
    // one person.
    EXPECT_EQ(office.lastRequest("GET /dashboard/orders").target,
              "/dashboard/orders?locale=ar&status=current&deliveryType=delivery&length=50");
    EXPECT_TRUE(find("openHistory"));
    EXPECT_EQ(machine.speakers.count(Sounds::newOrder), 0);
    // Three columns at 1,000 pixels.
    int columns = 0;
    // The search also finds lists that are hidden, so only the visible ones count as columns.
    for (const QAbstractItemView* list : waitFor("driverBoard/driverCards").findChildren<QAbstractItemView*>())
        columns += list->isVisible() ? 1 : 0;
    EXPECT_EQ(columns, 3);
}

TEST_F(DriverShift, AReaderHearsEachOfTheCardsButtonsWithItsOrderAndPressesThemAsATapWould)
{
    const QString card = ready({.progress = "delivering"});
    startAsDriver();
    expectNothingAmissForAReader("the board");
    for (const char* key : {"callCustomer", "getDirections", "viewOnMap", "markDelivered", "details"}) {
        const QAccessibleInterface* button = heard(buttonName(key, card));
        ASSERT_TRUE(button) << key;
        EXPECT_EQ(button->role(), QAccessible::Button) << key;
    }

    // "Delivered" asks first, as a tap does, and sends nothing until the driver confirms.
    pressHeard(buttonName("markDelivered", card));
    // Pressing by reader must lead through the same question as a tap; the cancel below then
    // leaves the order as it was.
    EXPECT_EQ(textOf("dialogTitle"), said("markDelivered"));
    expectNothingAmissForAReader("the confirmation");
    tap("dialogCancel");
    EXPECT_TRUE(updates().empty());

    pressHeard(buttonName("callCustomer", card));
    ASSERT_EQ(machine.launches.opened.size(), 1);
    EXPECT_EQ(machine.launches.opened.at(0).scheme(), "tel");

    pressHeard(buttonName("details", card));
    waitFor("invoiceBody");
    expectNothingAmissForAReader("the invoice");
    press(Qt::Key_Escape);
    settle();

    // The shell's destinations are heard as choices of one group, the open one selected.
    const QAccessibleInterface* orders = heard(said("orders"));
    ASSERT_TRUE(orders);
    EXPECT_TRUE(orders->state().checked);
    for (const char* tab : {"tab_map", "tab_records", "tab_profile"}) {
        tap(tab);
        expectNothingAmissForAReader(tab);
    }
    // The loop ended on the profile, and the card's buttons can be heard only with the board open.
    pressHeard(said("orders"));
    waitForCard(card);
    pressHeard(buttonName("viewOnMap", card));
    // Besides opening the map, the card's button must move the selection of the shell's tabs, or a
    // reader would still hear the orders as the open page.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(find("tab_map"))->state().checked);
}

TEST_F(DriverShift, InArabicTheCardsButtonsAreHeardToo)
{
    // Set before signing in, so the board is built in Arabic from the start and not switched to
    // it.
    setLanguage("ar");
    const QString card = ready();
    startAsDriver();
    expectNothingAmissForAReader("the board");
    EXPECT_TRUE(heard(buttonName("startDelivering", card)));
    EXPECT_TRUE(heard(buttonName("getDirections", card)));
}

TEST_F(DriverShift, AManagersBoardIsHeardWholeToo)
{
    const QString card = ready();
    office.openDrawer(sample::owner);
    navigation::skipOnboarding();
    openWindow(QSize{1000, 720});
    signInAs(sample::owner);
    navigation::goTo("delivery");
    waitFor("driverBoard");
    waitForCard(card);
    expectNothingAmissForAReader("the managers' board");
    // The same finished order offers a driver "startDelivering"; on a manager's card the step is
    // the hand-over.
    EXPECT_TRUE(heard(buttonName("markDelivered", card)));
    pressHeard(buttonName("viewOnMap", card));
    expectNothingAmissForAReader("the map");
    // Closes the map so that the history button of the board can be reached again.
    press(Qt::Key_Escape);
    tap("openHistory");
    expectNothingAmissForAReader("the history");
}

} // namespace
} // namespace vantrel::test
