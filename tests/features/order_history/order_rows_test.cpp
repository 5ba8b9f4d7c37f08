/*
 * Checks how orders become text and rows: the labels, pills and actions of an order, the line
 * spoken for it, the phone list that merges pages and groups them by day, and the rows of the sync
 * queue. The tests build their data in memory and call the functions directly. Many expected
 * labels come from tr() and so follow the language in force, while others are written out in
 * Arabic or English.
 */
#include "core/theme/look.h"
#include "core/utils/currency.h"
#include "features/order_history/presentation/history/orders_phone_tab.h"
#include "features/order_history/presentation/history/painted_rows.h"
#include "features/order_history/presentation/history/phone_history.h"
#include "features/order_history/presentation/queue/queue_rows.h"
#include "features/order_history/presentation/rows/order_row_labels.h"

#include <gtest/gtest.h>

namespace vantrel::order_history {
namespace {

using orders::OrderModel;

OrderModel order(const QString& id, qint64 time = 0)
{
    OrderModel made;
    made.id = id;
    made.time = time;
    return made;
}

TEST(OrderRows, NumberCustomerAndPaymentFallBackInOrder)
{
    // Without an orderId the label takes the first three characters of the id, or all of it when
    // it is shorter.
    OrderModel sale = order("65f0c2");
    EXPECT_EQ(orderNumberLabel(sale), "#65f");
    EXPECT_EQ(orderNumberLabel(order("ab")), "#ab");
    sale.orderId = "1042";
    EXPECT_EQ(orderNumberLabel(sale), "#1042");

    EXPECT_EQ(orderCustomerText(sale), std::nullopt);
    sale.customer = orders::OrderCustomer{.name = "  ", .phone = " 0501234567 "};
    EXPECT_EQ(orderCustomerText(sale), "0501234567");
    sale.customer->name = " Sara ";
    EXPECT_EQ(orderCustomerText(sale), "Sara");

    OrderModel online = order("x");
    online.orderSource = "menu";
    online.paymentType = "card";
    // For an order from the menu the method chosen there outranks paymentType: this one shows cash
    // although paymentType says card. Once the method is gone, paymentType decides.
    online.menuPaymentMethod = "cash-on-delivery";
    EXPECT_EQ(orderPaymentText(online)(), tr("paymentCash")());
    online.menuPaymentMethod.reset();
    online.paymentType = "pay-later";
    EXPECT_EQ(orderPaymentText(online)(), tr("paymentPayLater")());
    EXPECT_EQ(orderPaymentIconOf("pay-later"), Icons::schedule);
    EXPECT_EQ(orderPaymentIconOf("keeta"), Icons::deliveryDining);
}

TEST(OrderRows, PillsFoldTheirVariants)
{
    // An accepted order reads as unpaid until it is paid, but a canceled one that was never paid
    // stays cancelled. The status refunded shares the pill of returned.
    const std::tuple<QString, bool, QString, Color> cases[]{
        {"accepted", true, "accepted", AppColors::success}, {"accepted", false, "unpaid", AppColors::warning},
        {"refunded", true, "returned", AppColors::danger},  {"canceled", false, "cancelled", AppColors::mutedText},
        {"pending", true, "pending", AppColors::info},
    };
    for (const auto& [status, paid, key, color] : cases) {
        OrderModel sale = order("a");
        sale.status = status;
        sale.paid = paid;
        EXPECT_EQ(orderStatusPill(sale).label(), tr(key)()) << status.toStdString();
        EXPECT_EQ(orderStatusPill(sale).color, color) << status.toStdString();
    }
    OrderModel pickup = order("a");
    pickup.progress = "received";
    EXPECT_EQ(orderProgressPill(pickup)->label(), tr("receivedStatus")());
    pickup.type = "delivery";
    EXPECT_EQ(orderProgressPill(pickup)->label(), tr("delivered")());
    pickup.progress = "pending";
    EXPECT_EQ(orderProgressPill(pickup), std::nullopt);
}

TEST(OrderRows, StatusActionsFollowTheStageAndTheCancelWindow)
{
    // The current stage is left out, but an earlier one stays on offer: a finished order can go
    // back to preparing. An unset cancellable still allows cancel; in these rows only an explicit
    // false removes it.
    const std::tuple<std::optional<QString>, std::optional<bool>, QStringList> cases[]{
        {std::nullopt, std::nullopt, {"preparing", "finished", "delivered", "cancel"}},
        {"preparing", true, {"finished", "delivered", "cancel"}},
        {"finished", std::nullopt, {"preparing", "delivered", "cancel"}},
        {"delivering", std::nullopt, {"cancel"}},
        {"received", false, {}},
        {"finished", false, {"preparing", "delivered"}},
    };
    for (const auto& [progress, cancellable, actions] : cases) {
        OrderModel sale = order("a");
        sale.progress = progress;
        sale.cancellable = cancellable;
        EXPECT_EQ(orderStatusActions(sale), actions) << progress.value_or("-").toStdString();
    }
    OrderModel closed = order("a");
    closed.status = "returned";
    EXPECT_TRUE(orderStatusActions(closed).isEmpty());
    closed.paid = true;
    EXPECT_EQ(orderStatusActionLabel(closed, "cancel")(), tr("refundOrder")());
}

OrdersState page(int number, QList<OrderModel> orders, int totalPages = 5)
{
    OrdersState state;
    state.page = number;
    state.totalPages = totalPages;
    state.orders = std::move(orders);
    return state;
}

QStringList idsOf(const QList<OrderModel>& orders)
{
    QStringList ids;
    for (const OrderModel& order : orders)
        ids.append(order.id);
    return ids;
}

TEST(OrderRows, AKeptSpokenLineFollowsTheOrderTheBranchColumnAndTheLanguage)
{
    OrderModel sale = order("a1");
    sale.orderId = "1042";
    sale.status = "accepted";
    sale.paid = true;
    sale.total = 23;
    sale.branch = orders::OrderBranch{.id = "b1", .nameAR = "العليا", .nameEN = "Olaya"};
    Look english;
    english.setLanguage("en");

    // One SpokenOrders serves all the checks, so a line wrongly kept from an earlier call would
    // differ from what spokenOrder() gives for the order as it is now.
    SpokenOrders spoken;
    EXPECT_EQ(spoken.of(sale, false), spokenOrder(sale, false));
    sale.paid = false;
    EXPECT_EQ(spoken.of(sale, false), spokenOrder(sale, false));
    EXPECT_TRUE(spoken.of(sale, false).contains(tr("unpaid")()));
    EXPECT_EQ(spoken.of(sale, true), spokenOrder(sale, true));
    EXPECT_TRUE(spoken.of(sale, true).contains("العليا"));
    const Look::Scope scope{english};
    EXPECT_EQ(spoken.of(sale, true), spokenOrder(sale, true));
    EXPECT_TRUE(spoken.of(sale, true).contains("Olaya"));
}

TEST(PhoneHistory, MergesPagesWithoutRepeatsAndRestartsOnANewQuery)
{
    PhoneHistory history;
    history.absorb(page(1, {order("a"), order("b")}));
    EXPECT_EQ(history.nextPage(page(1, {}), false), 2);
    // Page 2 has been handed out and its answer is not in yet, so asking again must not fetch it
    // twice.
    EXPECT_EQ(history.nextPage(page(1, {}), false), std::nullopt);

    // The server shifted by one new order: "b" comes again at the top of page 2.
    history.absorb(page(2, {order("b"), order("c")}));
    // The count covers the orders at the front that the last merge left alone: a and b here, then
    // a, b and c after page 3.
    EXPECT_EQ(history.keptOrders(), 2);
    history.absorb(page(3, {order("d")}));
    EXPECT_EQ(idsOf(history.orders()), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(history.keptOrders(), 3);

    OrderModel refunded = order("c");
    refunded.status = "returned";
    // A repeated page replaces its orders in place. The count then falls to 0, not 2, although a
    // and b did not change.
    history.absorb(page(2, {refunded}));
    EXPECT_EQ(idsOf(history.orders()), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(history.keptOrders(), 0);
    EXPECT_EQ(history.orders()[2].status, "returned");

    OrdersState failed = page(3, {order("d")});
    failed.error = "offline";
    // After an error no page follows unless the second argument is true, and then it is one past
    // the page in the state: 3 + 1.
    EXPECT_EQ(history.nextPage(failed, false), std::nullopt);
    EXPECT_EQ(history.nextPage(failed, true), 4);

    OrdersState searched = page(2, {order("x")});
    searched.search = OrdersSearch::parse("12");
    // The search makes this another query, so the old orders go, even though page 2 of the same
    // query would have been merged.
    history.absorb(searched);
    EXPECT_EQ(idsOf(history.orders()), QStringList{"x"});
    history.absorb(page(1, {order("a")}));
    EXPECT_EQ(idsOf(history.orders()), QStringList{"a"});
}

TEST(PhoneHistory, GroupsByCalendarDayPageByPageAndNamesTodayAndYesterday)
{
    const qint64 day13 = QDateTime{QDate{2026, 3, 13}, QTime{12, 0}}.toSecsSinceEpoch();
    const qint64 day14 = QDateTime{QDate{2026, 3, 14}, QTime{9, 0}}.toSecsSinceEpoch();
    const QList<OrderModel> orders{order("a", day14), order("b", day14), order("c", day13), order("d", day14),
                                   order("e", day14)};
    QList<PhoneItem> whole;
    appendPhoneItems(whole, orders);
    // Writes an order as its id, with ^ for the first and $ for the last of its day, and a heading
    // as day/count, with * for the first heading.
    const auto shape = [&orders](const QList<PhoneItem>& items) {
        QStringList rows;
        for (const PhoneItem& item : items) {
            rows.append(item.order
                            ? orders[*item.order].id + (item.place.first ? "^" : "") + (item.place.last ? "$" : "")
                            : item.day.toString("dd/") + QString::number(item.count) + (item.firstDay ? "*" : ""));
        }
        return rows;
    };
    // Only neighbours share a heading: c lies between, so the 14th appears twice, with a count of
    // 2 each time.
    EXPECT_EQ(shape(whole), (QStringList{"14/2*", "a^", "b$", "13/1", "c^$", "14/2", "d^", "e$"}));
    // Page by page, each page joining the day shown last, the list comes out the same.
    for (const qsizetype split : {1, 2, 3, 4}) {
        // The second call gets the whole list and a start index, so the indexes in the items still
        // point into orders. With a split of 1, a is the last of its day until b arrives, so that
        // call must also raise the heading's count to 2 and take the last mark from a.
        QList<PhoneItem> paged;
        appendPhoneItems(paged, orders.first(split));
        appendPhoneItems(paged, orders, split);
        EXPECT_EQ(paged, whole) << split;
    }

    // The date decides, not the hours passed: at 00:10 the 13th is already yesterday, though it
    // ended ten minutes ago.
    const QDateTime justAfterMidnight{QDate{2026, 3, 14}, QTime{0, 10}};
    EXPECT_EQ(dayLabelKey({2026, 3, 14}, justAfterMidnight), "today");
    EXPECT_EQ(dayLabelKey({2026, 3, 13}, justAfterMidnight), "yesterday");
    EXPECT_EQ(dayLabelKey({2026, 3, 12}, justAfterMidnight), std::nullopt);
    EXPECT_EQ(dayMonth({2026, 3, 14}, justAfterMidnight, "en"), "14 March");
    EXPECT_EQ(dayMonth({2025, 12, 31}, justAfterMidnight, "en"), "31 December 2025");
}

TEST(QueueRows, TitlesStatusesAndAges)
{
    sync::PendingOrderInfo row{.localId = "local-7"};
    EXPECT_EQ(pendingRowTitle(row), "local-7");
    EXPECT_FALSE(pendingRowActionable(row));
    // A sale that the server had booked otherwise names that order and both totals.
    sync::PendingOrderInfo otherwise{.status = sync::row_status::needsReview,
                                     .receiptNo = 1004,
                                     .total = 42,
                                     .bookedOrderNumber = "17",
                                     .bookedTotal = 14};
    const QString title = pendingRowTitle(otherwise);
    for (const QString& part : {QString{"#1004"}, CurrencyHelper::format(languageCode(), 42), QString{"#17"},
                                CurrencyHelper::format(languageCode(), 14)})
        EXPECT_TRUE(title.contains(part)) << title.toStdString() << " lacks " << part.toStdString();
    EXPECT_TRUE(pendingRowActionable(otherwise));
    // Enough retries make the row actionable. Being synced takes that away again below, while
    // retryCount is still 5.
    row.retryCount = 5;
    EXPECT_TRUE(pendingRowActionable(row));
    row.status = sync::row_status::failed;
    EXPECT_EQ(pendingStatusText(row)(), tr("maxRetries")());
    EXPECT_EQ(pendingStatusIcon(row), Icons::block);
    row.kind = sync::row_kind::confirm;
    row.syncOrderRef = "104";
    EXPECT_EQ(pendingRowTitle(row), tr("cardConfirmPending")() + " #104");
    row.status = sync::row_status::synced;
    EXPECT_FALSE(pendingRowActionable(row));

    const QDateTime now{QDate{2026, 3, 10}, QTime{12, 0}};
    // Without a window the language is the default, Arabic.
    EXPECT_EQ(formatSyncTime(now.addSecs(-30), now), "الآن");
    EXPECT_EQ(formatSyncTime(now.addSecs(30), now), "الآن");
    // Ages round down: 150 seconds are 2 minutes and 90 minutes are 1 hour. Two days back, the
    // date and time are written instead, without leading zeros in the date.
    EXPECT_EQ(formatSyncTime(now.addSecs(-150), now), "منذ 2 دقيقة");
    EXPECT_EQ(formatSyncTime(now.addSecs(-90 * 60), now), "منذ 1 ساعة");
    EXPECT_EQ(formatSyncTime(now.addDays(-2), now), "8/3 12:00");
}

} // namespace
} // namespace vantrel::order_history
