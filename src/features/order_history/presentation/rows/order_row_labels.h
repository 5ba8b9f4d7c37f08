#pragma once

#include "core/localization/text.h"
#include "core/theme/app_colors.h"
#include "features/orders/domain/order_model.h"
#include "shared/kit/icons.h"

/// What every list of the history shows for one order.
namespace vantrel::order_history {

struct OrderPill {
    Text label;
    Color color;
};

/// "#" and the order number; without one, the first three characters of the id.
QString orderNumberLabel(const orders::OrderModel& order);
/// The customer's name, else their phone.
std::optional<QString> orderCustomerText(const orders::OrderModel& order);
Text orderPaymentText(const orders::OrderModel& order);
Icons orderPaymentIconOf(const QString& code);
bool orderIsUnpaid(const orders::OrderModel& order);
OrderPill orderStatusPill(const orders::OrderModel& order);
std::optional<OrderPill> orderProgressPill(const orders::OrderModel& order);

/// "preparing", "finished", "delivered" and "cancel", those that apply, in that order.
QStringList orderStatusActions(const orders::OrderModel& order);
Text orderStatusActionLabel(const orders::OrderModel& order, const QString& action);

} // namespace vantrel::order_history
