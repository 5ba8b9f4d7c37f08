/*
 * Turns the raw codes of an order into the labels, icons, pills and actions that the history lists
 * show. `status` says whether the order stands, `progress` how far its preparation has come, and
 * each has its own pill. The codes returned by orderStatusActions are the ones
 * orderStatusActionLabel puts into words, so a new action needs both.
 */
#include "features/order_history/presentation/rows/order_row_labels.h"

#include "core/utils/delivery_apps.h"
#include "features/orders/presentation/order_labels.h"

namespace vantrel::order_history {

// An empty order number counts as missing: the id "a1b2c3" then gives "#a1b", and an id shorter
// than three characters is used whole.
QString orderNumberLabel(const orders::OrderModel& order)
{
    if (order.orderId && !order.orderId->isEmpty())
        return "#" + *order.orderId;
    return "#" + order.id.left(3);
}

// A name of nothing but spaces is passed over for the phone, and the text returned is trimmed.
std::optional<QString> orderCustomerText(const orders::OrderModel& order)
{
    if (!order.customer)
        return std::nullopt;
    for (const std::optional<QString>& text : {order.customer->name, order.customer->phone}) {
        if (text && !text->trimmed().isEmpty())
            return text->trimmed();
    }
    return std::nullopt;
}

Text orderPaymentText(const orders::OrderModel& order)
{
    const QString code = order.swapMethod().value_or(order.paymentType);
    // The app's name is looked up inside the lambda, so it follows the language in use at each
    // evaluation. The code is captured by value because the lambda outlives this call.
    if (DeliveryApps::isApp(code))
        return [code] { return DeliveryApps::nameOf(code, languageCode()); };
    static const QHash<QString, QString> keys{
        {"cash", "paymentCash"},       {"card", "paymentCard"},          {"network", "paymentNetwork"},
        {"nearpay", "paymentNearpay"}, {"cash-card", "paymentCashCard"}, {"pay-later", "paymentPayLater"},
        {"prepaid", "paymentPrepaid"},
    };
    return tr(keys.value(code, "paymentOther"));
}

// Takes a code and not an order, so the caller decides whether a swapped method counts. Cash,
// network and unrecognised codes share the last icon.
Icons orderPaymentIconOf(const QString& code)
{
    if (DeliveryApps::isApp(code))
        return Icons::deliveryDining;
    if (code == "card" || code == "nearpay")
        return Icons::creditCard;
    if (code == "cash-card" || code == "prepaid")
        return Icons::accountBalanceWallet;
    if (code == "pay-later")
        return Icons::schedule;
    return Icons::payments;
}

// An order that was cancelled or returned without payment is not unpaid here, since nothing is
// awaited for it.
bool orderIsUnpaid(const orders::OrderModel& order)
{
    return !order.paid && order.status == "accepted";
}

OrderPill orderStatusPill(const orders::OrderModel& order)
{
    // Must come before the "accepted" case, which would otherwise catch these orders and never
    // show them as unpaid.
    if (orderIsUnpaid(order))
        return {tr("unpaid"), AppColors::warning};
    const QString& status = order.status;
    if (status == "accepted")
        return {tr("accepted"), AppColors::success};
    if (status == "returned" || status == "refunded")
        return {tr("returned"), AppColors::danger};
    if (status == "cancelled" || status == "canceled")
        return {tr("cancelled"), AppColors::mutedText};
    return {tr(status), AppColors::info};
}

std::optional<OrderPill> orderProgressPill(const orders::OrderModel& order)
{
    const QString progress = order.progress.value_or(QString{});
    if (progress == "preparing")
        return OrderPill{tr("preparing"), AppColors::warning};
    if (progress == "finished")
        return OrderPill{tr("finished"), AppColors::info};
    if (progress == "delivering")
        return OrderPill{tr("delivering"), AppColors::info};
    if (progress == "delivered" || progress == "received")
        return OrderPill{tr(order.type == "delivery" ? "delivered" : "receivedStatus"), AppColors::success};
    if (progress == "cancelled" || progress == "canceled")
        return OrderPill{tr("cancelled"), AppColors::mutedText};
    // Missing or unrecognised progress gives no pill, whereas an unrecognised status above still
    // gets one.
    return std::nullopt;
}

QStringList orderStatusActions(const orders::OrderModel& order)
{
    if (order.status != "accepted")
        return {};
    QStringList actions;
    const QString progress = order.progress.value_or(QString{});
    // From "delivering" on, no stage is offered. Before that only the current one is left out, so
    // going back is possible: "finished" gives "preparing", "delivered" and, if allowed, "cancel".
    if (progress != "delivering" && progress != "delivered" && progress != "received") {
        for (const QString stage : {"preparing", "finished", "delivered"}) {
            if (stage != progress)
                actions.append(stage);
        }
    }
    // Only an explicit false takes the cancel action away.
    if (order.cancellable != false)
        actions.append("cancel");
    return actions;
}

Text orderStatusActionLabel(const orders::OrderModel& order, const QString& action)
{
    if (action == "delivered")
        return tr(order.type == "delivery" ? "delivered" : "receivedStatus");
    // The action code stays "cancel" for a paid order; only its wording changes to a refund.
    if (action == "cancel")
        return tr(order.paid ? "refundOrder" : "cancelOrder");
    return tr(action);
}

} // namespace vantrel::order_history
