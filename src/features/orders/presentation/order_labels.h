#pragma once

#include "core/localization/text.h"
#include "core/theme/app_colors.h"
#include "features/orders/domain/order_model.h"
#include "shared/kit/icons.h"

/// An order's codes as screens show them.
namespace vantrel::orders {

/// A code without a label of its own is shown as it is.
QString orderPaymentLabel(const QString& code, const QString& languageCode);
/// In the window's language; a code without a label of its own reads "other".
Text orderPaymentMethodText(const QString& code);
/// From the outlined set.
Icons orderPaymentMethodIcon(const QString& code);
/// From the filled set.
Icons orderPaymentIcon(const QString& code);
/// "cash" or "network" for an online order that is paid on receipt, else the order's payment type.
QString orderDisplayPaymentType(const OrderModel& order);
/// Explains the error text of a refused change of the payment method.
Text paymentChangeErrorMessage(const QString& error);

std::optional<QString> orderTypeKey(const std::optional<QString>& type);
Icons orderTypeIcon(const std::optional<QString>& type);
QString orderProgressLabelKey(const OrderModel& order, const QString& stage);
/// The colour and the icon of an order's status ("accepted", "returned", "cancelled", anything else).
Color orderStatusColor(const QString& status);
Icons orderStatusIcon(const QString& status);

} // namespace vantrel::orders
