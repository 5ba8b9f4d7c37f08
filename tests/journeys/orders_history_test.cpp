/*
 * Drives the orders history page, a table on a desktop and one joined list on a phone, over the
 * office's sample day. A test moves a control, waits until the orders repository stops loading,
 * then compares the query the office received with what the widgets show. Status changes are laid
 * over fetched orders by AnsweredOrders, so a phone row is compared with the applied order and not
 * just with the fetched one. Rows belong to an item view and are no widgets of their own, so taps
 * go to positions worked out from the row's look.
 */
#include "core/auth/access.h"
#include "core/network/connectivity_monitor.h"
#include "core/theme/look.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/order_history/domain/answered_orders.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/order_history/presentation/history/painted_rows.h"
#include "features/order_history/presentation/rows/order_row_labels.h"
#include "features/sync/domain/sync_repository.h"
#include "shared/navigation/navigator.h"
#include "shared/widgets/texts.h"
#include "support/journey.h"
#include "support/printing.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

namespace vantrel::test {
namespace {

const QString listRoute = "GET /dashboard/cashier/orders";

class OrdersHistoryScreen : public Journey {
protected:
    void openOrders(const QString& email = sample::owner, QSize size = desktopWindow)
    {
        // The sample day and the drawer are in the office before the sign-in, so the first fetch
        // already finds them. The drawer is opened for the same user who signs in.
        office.addSampleDay();
        office.openDrawer(email.toStdString());
        openWindow(size);
        signInAs(email);
        waitForPage(Routes::pos);
        rootNavigatorKey->pushNamed(Routes::orders);
        waitFor("ordersScreen");
        awaitLoaded();
    }

    static void awaitLoaded()
    {
        // A failed fetch ends the loading too, so this returns after either outcome and the caller
        // looks for the stale strip to tell them apart. settle() then lets the widgets catch up
        // with the repository.
        waitUntil([] { return !sl.get<order_history::OrdersRepository>().history().isLoading; }, "the history");
        settle();
    }

    /// The query of the last history request, without the language.
    QString lastQuery()
    {
        // Takes what follows the question mark, drops the language and decodes the rest, so dates
        // keep their slashes and list parameters their brackets. For example
        // "?locale=ar&page=1&length=10" becomes "page=1&length=10". The language is removed only
        // as "locale=ar&", so it has to be Arabic and followed by another parameter.
        return QUrl::fromPercentEncoding(
            office.lastRequest(listRoute).target.section("?", 1).remove("locale=ar&").toUtf8());
    }

    // Day first with slashes, the form startTime and endTime take in the query.
    static QString today() { return now().date().toString("dd/MM/yyyy"); }
};

TEST_F(OrdersHistoryScreen, EveryControlAsksForThePageItShows)
{
    openOrders();
    EXPECT_EQ(lastQuery(), "page=1&length=10");
    // Five pages of ten mean the sample day holds between 41 and 50 orders.
    EXPECT_EQ(textOf("pagePosition"), said("paginationPageOf").replace("{page}", "1").replace("{total}", "5"));

    tap("statusReturned");
    awaitLoaded();
    // The query's word for these orders is "refunded", while an order's own status says
    // "returned".
    EXPECT_EQ(lastQuery(), "page=1&length=10&status=refunded");
    // Each filter is put back before the next is tried, so that every expected query holds one
    // filter alone.
    tap("statusAll");
    awaitLoaded();

    tap("historyDateField");
    tap("scopeOption_1");
    awaitLoaded();
    // A single day is sent as a range that starts and ends on it.
    EXPECT_EQ(lastQuery(), "page=1&length=10&startTime=" + today() + "&endTime=" + today());
    EXPECT_EQ(textOf("historyDateField"), said("historyDate") + ": " + said("today"));
    tap("historyDateField");
    tap("scopeOption_0");
    awaitLoaded();

    tap("historyPaymentField");
    tap("scopeOption_2");
    awaitLoaded();
    EXPECT_EQ(lastQuery(), "page=1&length=10&paymentType=card");
    tap("historyPaymentField");
    tap("scopeOption_0");
    awaitLoaded();

    tap("pageSize");
    tap("scopeOption_1");
    awaitLoaded();
    // A new page size starts again from the first page.
    EXPECT_EQ(lastQuery(), "page=1&length=20");
    tap("nextPage");
    awaitLoaded();
    EXPECT_EQ(lastQuery(), "page=2&length=20");
    EXPECT_EQ(listRowIds("orderRows").first(), sl.get<order_history::OrdersRepository>().history().orders.first().id);

    // Counted before typing, so that a request sent too early would show.
    const int asked = office.count(listRoute);
    type("searchOrders", "14");
    // The search waits for 400 ms without typing: nothing is asked at 399 ms, and the next
    // millisecond sends it. The search also leaves page 2 for page 1 while the page size of 20
    // stays.
    clock.advance(399ms);
    EXPECT_EQ(office.count(listRoute), asked);
    clock.advance(1ms);
    awaitLoaded();
    EXPECT_EQ(lastQuery(), "page=1&length=20&orderId=14");
}

TEST_F(OrdersHistoryScreen, AnOwnerPicksBranchesAndARangeOfDays)
{
    openOrders();
    tap("historyBranchField");
    tap("scopeOption_1");
    // The branch menu takes several choices and stays open after one, so Escape closes it before
    // the page is checked.
    press(Qt::Key_Escape);
    awaitLoaded();
    // One branch goes out as "branch", two or more as a repeated "branches[]". The second branch
    // is picked first here, yet the query below names the main one first: the order is that of the
    // menu, not of the taps.
    EXPECT_EQ(lastQuery(), "page=1&length=10&branch=" + QString{sample::secondBranch});
    EXPECT_EQ(sl.get<order_history::OrdersRepository>().history().totalItems, 1);
    tap("historyBranchField");
    tap("scopeOption_0");
    press(Qt::Key_Escape);
    awaitLoaded();
    EXPECT_EQ(lastQuery(), "page=1&length=10&branches[]=" + QString{sample::mainBranch} +
                               "&branches[]=" + QString{sample::secondBranch});
    EXPECT_EQ(textOf("historyBranchField"),
              said("branch") + ": " + said("historyBranchesCount").replace("{count}", "2"));
    tap("historyBranchField");
    // Clears both choices, and the query then names no branch at all.
    tap("scopeAll");
    press(Qt::Key_Escape);
    awaitLoaded();
    EXPECT_EQ(lastQuery(), "page=1&length=10");

    const QDate today = now().date();
    tap("historyDateField");
    // This choice opens a calendar, and nothing is applied until confirmRange. If today were
    // 10/03/2026, the query would run from 07/03/2026 to 08/03/2026 and the field would show
    // "07/03 — 08/03", without the year.
    tap("scopeOption_5");
    tap("day_" + today.addDays(-3).toString(Qt::ISODate));
    tap("day_" + today.addDays(-2).toString(Qt::ISODate));
    tap("confirmRange");
    awaitLoaded();
    EXPECT_EQ(lastQuery(), "page=1&length=10&startTime=" + today.addDays(-3).toString("dd/MM/yyyy") +
                               "&endTime=" + today.addDays(-2).toString("dd/MM/yyyy"));
    EXPECT_EQ(textOf("historyDateField"), said("historyDate") + ": " + today.addDays(-3).toString("dd/MM") + " — " +
                                              today.addDays(-2).toString("dd/MM"));
}

TEST_F(OrdersHistoryScreen, AFailedFetchKeepsTheRowsUnderTheTimeOfTheLastGoodOne)
{
    openOrders();
    // Taken before the clock moves, so the strip has to name the time of the good fetch and not
    // that of the failure five minutes later.
    const QString lastGood = clockTime(now());
    clock.advance(5min);
    office.failOnce(listRoute, Fault::error(500));
    tap("refreshOrders");
    awaitLoaded();
    EXPECT_EQ(textOf("staleText"), said("ordersListStaleSince").replace("{time}", lastGood));
    EXPECT_TRUE(find("ordersTable"));
    // The fault was good for one request, so the retry succeeds and the strip goes.
    tap("staleRetry");
    awaitLoaded();
    EXPECT_FALSE(find("staleStrip"));
}

TEST_F(OrdersHistoryScreen, WithoutTheCashierAppAFailedFetchSaysSoAndOffersNoRetry)
{
    openOrders();
    office.call(sample::owner, "POST", "/dashboard/apps/uninstall", {{"appName", "cashier"}});
    // The removal happened at the office; the app learns of it when it refreshes its user. The
    // wait comes before the failing fetch, because the text of the strip depends on the apps known
    // at that moment.
    sl.get<auth::AuthBloc>().add(auth::AuthUserRefreshRequested{});
    waitUntil([] { return !Modules::cashierUsable(sl.get<auth::AuthBloc>().state().apps); }, "the app's removal");

    office.failOnce(listRoute, Fault::error(500));
    tap("refreshOrders");
    awaitLoaded();
    EXPECT_EQ(textOf("staleText"), said("ordersListModuleOff"));
    EXPECT_TRUE(find("ordersTable"));
    const QWidget* retry = find("staleRetry");
    // The button may be missing or just hidden; either counts as not offered.
    EXPECT_TRUE(!retry || !retry->isVisible());
}

TEST_F(OrdersHistoryScreen, ACashierNeitherSearchesNorPicksBranches)
{
    openOrders(sample::cashier);
    EXPECT_FALSE(find("searchOrders"));
    EXPECT_FALSE(find("historyBranchField"));
    // A cashier's own branch is in the query without having been picked.
    EXPECT_TRUE(lastQuery().endsWith("&branch=" + QString{sample::mainBranch}));
}

TEST_F(OrdersHistoryScreen, TheExportIsOneRequestForEveryMatchingOrder)
{
    openOrders();
    // Moves off the first page, so that the export is seen to ignore the page on screen.
    tap("nextPage");
    awaitLoaded();
    tap("exportOrders");
    waitUntil([&] { return !machine.openedFiles.isEmpty(); }, "the file to open");
    const auto request = office.lastRequest(listRoute);
    EXPECT_TRUE(request.target.contains("export=xlsx"));
    EXPECT_FALSE(request.target.contains("page=") || request.target.contains("length="));
    // The name carries a date and a time, as in "orders_20260310_150000.xlsx".
    EXPECT_TRUE(
        QRegularExpression{"/reports/orders_\\d{8}_\\d{6}\\.xlsx$"}.match(machine.openedFiles.first()).hasMatch())
        << machine.openedFiles.first().toStdString();

    office.failOnce(listRoute, Fault::error(422, "Too many orders to export"));
    tap("exportOrders");
    // The sentence the server sent with its refusal is shown word for word.
    waitUntil([] { return toastText() == "Too many orders to export"; }, "the server's sentence");
}

TEST_F(OrdersHistoryScreen, ARowsStatusMenuCancelsWithoutOpeningTheOrder)
{
    openOrders();
    const auto& orders = sl.get<order_history::OrdersRepository>().history().orders;
    // Holds a copy, which stays valid when the repository replaces its list. The loop does not
    // stop at a match, so the last fitting order is the one used.
    std::optional<orders::OrderModel> paid;
    for (const auto& order : orders) {
        // Refunding from the row's menu needs an order that is paid, still accepted, sold at the
        // till and not part of a table bill.
        if (order.orderSource == "cashier" && !order.groupId && order.status == "accepted" && order.paid)
            paid = order;
    }
    ASSERT_TRUE(paid);
    const QString id = paid->id;
    const QRect row = listRowArea("orderRows", id);
    // The same look that lays out the row tells where its status cell lies at this width.
    const auto cell = order_history::TableRowLook{*paid, false, double(row.width())}.statusCell(row);
    ASSERT_TRUE(cell);
    // The tap position counts from the row's own corner. With the row at (0, 96) and the cell's
    // middle at (700, 116), the tap goes to (700, 20).
    tapListRow("orderRows", id, cell->center().toPoint() - row.topLeft());
    tapText(said("refundOrder"));
    tap("dialogConfirm");
    waitUntil([] { return toastText() == said("orderReturned"); }, "the refund");
    EXPECT_FALSE(find("orderDetailsScreen"));
    EXPECT_EQ(office.lastRequest("PUT /dashboard/cashier/orders/*/update").json, Json({{"status", "returned"}}));
}

TEST_F(OrdersHistoryScreen, AStatusChangeCutShortByItsListGoingLeavesTheOrderFreeToChange)
{
    openOrders();
    const auto& orders = sl.get<order_history::OrdersRepository>().history().orders;
    const auto paid = std::ranges::find_if(orders, [](const orders::OrderModel& order) {
        return order.orderSource == "cashier" && !order.groupId && order.status == "accepted" && order.paid;
    });
    ASSERT_NE(paid, orders.end());
    const orders::OrderModel order = *paid;
    // Works the position out anew on each call, because resizing the window lays the rows out
    // again. ASSERT_TRUE leaves only this lambda, not the whole test.
    const auto tapStatus = [&] {
        const QRect row = listRowArea("orderRows", order.id);
        const auto cell = order_history::TableRowLook{order, false, double(row.width())}.statusCell(row);
        ASSERT_TRUE(cell);
        tapListRow("orderRows", order.id, cell->center().toPoint() - row.topLeft());
    };
    tapStatus();
    tapText(said("refundOrder"));
    waitFor("dialogConfirm");
    // The table gives way to cards while the refund waits for its confirmation.
    resize(tabletWindow);
    settle();
    // The dialog may or may not outlive the table that opened it. Either way the refund is left
    // unconfirmed.
    if (find("dialogConfirm"))
        press(Qt::Key_Escape);
    resize(desktopWindow);
    settle();
    tapStatus();
    // The menu opens again only if the interrupted change no longer holds the order.
    waitFor("scopeMenu");
    EXPECT_EQ(office.count("PUT /dashboard/cashier/orders/*/update"), 0);
}

TEST_F(OrdersHistoryScreen, ARowHeldOrRightClickedReprintsAndAltDownOpensItsStatusMenu)
{
    SavedPrinter receipts{printer::PrinterRole::cashier};
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    openOrders();
    const auto& orders = sl.get<order_history::OrdersRepository>().history().orders;
    // Alt+Down at the end needs a status menu, so the row must have at least one action.
    const auto withActions = std::ranges::find_if(
        orders, [](const orders::OrderModel& order) { return !order_history::orderStatusActions(order).isEmpty(); });
    ASSERT_NE(withActions, orders.end());
    const QString id = withActions->id;
    auto& list = dynamic_cast<QAbstractItemView&>(waitFor("orderRows"));
    const QPoint middle = listRowArea("orderRows", id).center();

    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, middle);
    // The hold is measured on the test's clock, with the button still down. The release that
    // follows must not count as a tap.
    clock.advance(500ms);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, middle);
    waitFor("printerSelectSheet");
    press(Qt::Key_Escape);
    waitUntilGone("printerSelectSheet");
    EXPECT_FALSE(find("orderDetailsScreen")) << "a held row is not tapped";

    // Sent to the viewport, since the row's middle is given in its coordinates; the event carries
    // the screen position as well.
    QContextMenuEvent rightClick{QContextMenuEvent::Mouse, middle, list.viewport()->mapToGlobal(middle)};
    QApplication::sendEvent(list.viewport(), &rightClick);
    waitFor("printerSelectSheet");
    press(Qt::Key_Escape);
    waitUntilGone("printerSelectSheet");
    // Both sheets were closed without a choice, so nothing may have been printed.
    EXPECT_EQ(receipts.jobs().size(), 0);

    list.setFocus();
    // The area is not used here; the call is made for what it does to the list before the key is
    // pressed.
    listRowArea("orderRows", id);
    press(Qt::Key_Down, Qt::AltModifier);
    // The label comes as a function, called here for the text in the current language. The menu's
    // first entry is the order's first action.
    EXPECT_EQ(textOf("scopeOption_0"), order_history::orderStatusActionLabel(
                                           *withActions, order_history::orderStatusActions(*withActions).first())());
    press(Qt::Key_Escape);
    waitUntilGone("scopeMenu");
    EXPECT_FALSE(find("orderDetailsScreen"));
}

TEST_F(OrdersHistoryScreen, OnAPhoneThePagesJoinOneListByDay)
{
    openOrders(sample::owner, phoneWindow);
    auto& rows = dynamic_cast<QAbstractItemView&>(waitFor("phoneOrderRows"));
    // Row 0 is the header of a day. The month is written out in English, so the test relies on a
    // clock that stands in March.
    EXPECT_TRUE(rows.model()
                    ->index(0, 0)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .startsWith(said("today") + " · " + QString::number(now().date().day()) + " March · "));
    const QStringList firstPage = listRowIds("phoneOrderRows");
    tap("loadMore");
    awaitLoaded();
    EXPECT_EQ(lastQuery(), "page=2&length=10");
    // The second page joins under the first, each order once, under the header of its day.
    const QStringList twoPages = listRowIds("phoneOrderRows");
    EXPECT_EQ(twoPages.mid(0, firstPage.size()), firstPage);
    // Headers have ids starting with "day_", and the pattern keeps the rest. Two pages of ten
    // leave 20 ids, and a set of the same size proves that none came twice.
    const QStringList orderIds = twoPages.filter(QRegularExpression{"^(?!day_)"});
    EXPECT_EQ(orderIds.size(), 20);
    EXPECT_EQ(QSet<QString>(orderIds.cbegin(), orderIds.cend()).size(), 20);
    EXPECT_TRUE(twoPages.first().startsWith("day_"));
    office.failOnce(listRoute, Fault::error(500));
    tap("loadMore");
    awaitLoaded();
    EXPECT_TRUE(find("staleStrip"));
    const int asked = office.count(listRoute);
    // The page that failed is not counted as loaded: the same page 3 is asked for again, with one
    // request for one tap.
    tap("loadMore");
    awaitLoaded();
    EXPECT_EQ(office.count(listRoute), asked + 1);
    EXPECT_EQ(lastQuery(), "page=3&length=10");
}

TEST_F(OrdersHistoryScreen, OnAPhoneAJoiningPageLeavesTheListAsAFreshPaintShowsIt)
{
    // The rows in sight are not painted again when a page joins, but the last one loses its card's bottom corners to
    // the first that joins, the day's header counts them, and the scroll bar shrinks: what the window shows must be
    // what painting the list afresh gives, at the list's end and at its start, either way round.
    openOrders(sample::owner, phoneWindow);
    auto& scroll = dynamic_cast<QAbstractScrollArea&>(waitFor("phoneOrdersScroll"));
    QScrollBar& bar = *scroll.verticalScrollBar();
    // Compares the pixels on the screen with the same area of the window rendered afresh. Both are
    // brought to one format first, so that only a difference in colour can fail the test.
    const auto expectAsPainted = [&](const char* where) {
        const QRect area{scroll.mapTo(&window(), QPoint{}), scroll.size()};
        const QImage shown = window().screen()->grabWindow(window().winId()).toImage().copy(area);
        const QImage painted = window().grab(area).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), painted.convertToFormat(QImage::Format_RGB32))
            << Look::main().language().toStdString() << " " << where;
    };
    auto& history = sl.get<order_history::OrdersRepository>();
    // Counts the pages in the list. English brings in pages 2 and 3, Arabic pages 4 and 5, after
    // which all the orders are loaded, as the last check expects.
    int loaded = 1;
    for (const char* language : {"en", "ar"}) {
        Look::main().setLanguage(language);
        settle();
        bar.setValue(bar.maximum());
        settle();
        tap("loadMore");
        awaitLoaded();
        ++loaded;
        expectAsPainted("at the end");
        // As near the end of a long list, where the next page comes by itself.
        bar.setValue(0);
        settle();
        await(history.fetchOrders(++loaded));
        awaitLoaded();
        expectAsPainted("at the start");
    }
    EXPECT_EQ(listRowIds("phoneOrderRows").filter(QRegularExpression{"^(?!day_)"}).size(),
              history.history().totalItems);
    // The look is shared beyond this test, so the language is put back.
    Look::main().setLanguage("en");
}

TEST_F(OrdersHistoryScreen, OnAPhoneARowOfAnEarlierPageSaysWhatItsStatusMenuChanged)
{
    openOrders(sample::owner, phoneWindow);
    // A copy, as the repository moves on to later pages below.
    const QList<orders::OrderModel> firstPage = sl.get<order_history::OrdersRepository>().history().orders;
    const auto paid = std::ranges::find_if(firstPage, [](const orders::OrderModel& order) {
        return order.orderSource == "cashier" && !order.groupId && order.status == "accepted" && order.paid;
    });
    ASSERT_NE(paid, firstPage.end());
    const orders::OrderModel order = *paid;
    tap("loadMore");
    awaitLoaded();
    tap("loadMore");
    awaitLoaded();
    // Finds the row again on each call and reads its spoken text from the model. Headers count
    // among the ids, so a position in that list is also the row in the model.
    const auto spoken = [&] {
        const auto& rows = dynamic_cast<QAbstractItemView&>(waitFor("phoneOrderRows"));
        const qsizetype row = listRowIds("phoneOrderRows").indexOf(order.id);
        return rows.model()->index(int(row), 0).data(Qt::AccessibleTextRole).toString();
    };
    // An owner sees every branch, and each row names its own.
    EXPECT_EQ(spoken(), order_history::spokenOrder(order, true));

    const QRect row = listRowArea("phoneOrderRows", order.id);
    const auto cell = order_history::PhoneRowLook{order, false, {}, double(row.width())}.statusCell(row);
    ASSERT_TRUE(cell);
    tapListRow("phoneOrderRows", order.id, cell->center().toPoint() - row.topLeft());
    tapText(said("refundOrder"));
    tap("dialogConfirm");
    waitUntil([] { return toastText() == said("orderReturned"); }, "the refund");
    settle();
    // The pages loaded since are not read again, and the row of the first says what the server answered.
    const orders::OrderModel answered = sl.get<order_history::AnsweredOrders>().applied(order);
    // Makes sure the answer really differs, or the comparison below would prove nothing.
    EXPECT_NE(answered.status, order.status);
    EXPECT_EQ(spoken(), order_history::spokenOrder(answered, true));
}

TEST_F(OrdersHistoryScreen, OnAPhoneAFreshFirstPageSaysWhatChangedInAnOrderThatKeptItsPlace)
{
    openOrders(sample::owner, phoneWindow);
    auto& history = sl.get<order_history::OrdersRepository>();
    const QList<orders::OrderModel> firstPage = history.history().orders;
    // The order must not be finished yet, so that the update below changes something.
    const auto live = std::ranges::find_if(firstPage, [](const orders::OrderModel& order) {
        return order.orderSource == "cashier" && !order.groupId && order.status == "accepted" &&
               order.progress != "finished";
    });
    ASSERT_NE(live, firstPage.end());
    const QString id = live->id;
    // Changed at the office and not through the app, so the row can learn of it only from outside.
    office.call(sample::owner, "PUT", "/dashboard/cashier/orders/" + id + "/update", {{"progress", "finished"}});
    awaitFeed();
    await(history.fetchOrders(1));
    awaitLoaded();

    // The same orders in the same places: only what the one says has changed.
    const QList<orders::OrderModel> fresh = history.history().orders;
    const auto changed = std::ranges::find(fresh, id, &orders::OrderModel::id);
    ASSERT_NE(changed, fresh.end());
    // Shows that the repository has the new progress, so a failure further down lies with the row
    // and not with the fetch.
    ASSERT_EQ(changed->progress, "finished");
    const auto& rows = dynamic_cast<QAbstractItemView&>(waitFor("phoneOrderRows"));
    const qsizetype row = listRowIds("phoneOrderRows").indexOf(id);
    const orders::OrderModel shown = sl.get<order_history::AnsweredOrders>().applied(*changed);
    EXPECT_EQ(rows.model()->index(int(row), 0).data(Qt::AccessibleTextRole).toString(),
              order_history::spokenOrder(shown, true));
}

TEST_F(OrdersHistoryScreen, TheSyncTabFollowsTheConnection)
{
    openOrders();
    tap("tab_3");
    EXPECT_EQ(textOf("connectionState"), said("online"));
    reportNetwork(false);
    settle();
    EXPECT_EQ(textOf("connectionState"), said("offline"));
    // Being offline brings up no badge by itself; no sale waits on this device here.
    EXPECT_FALSE(find("syncBadge"));
}

} // namespace
} // namespace vantrel::test
