#pragma once

#include "core/theme/app_colors.h"
#include "features/orders/domain/order_model.h"
#include "shared/kit/node.h"

#include <QWidget>

#include <functional>

/// The cards of an order's details. Each shows the order as it stands and computes no amount of its own.
namespace vantrel::order_history {

/// What the payment cards hand on to the payment method switcher.
struct PaymentSwitch {
    std::function<void(orders::OrderModel)> onChanged;
    /// Runs in place of any change when the user may not change the order.
    std::function<void()> onDenied;
    Prop<bool> busy = false;
};

/// "Arabic" for the window's language "ar", else "English".
Text inWindowLanguage(const char* arabic, const char* english);
/// The text of "tax" with the order's rate: "VAT (15%)".
Text taxLabel(const Prop<orders::OrderModel>& order);
/// The source and the type, "Cashier · Pickup"; the raw type when neither has a name.
Text sourceAndType(const Prop<orders::OrderModel>& order);
/// The names of a line's chosen options and add-ons: "• Large", "+ Cheese".
QStringList choiceLines(const orders::OrderItemModel& item, const QString& language);

Node orderStatusCard(Prop<orders::OrderModel> order);
Node orderItemsCard(Prop<orders::OrderModel> order);
Node orderPaymentCard(Prop<orders::OrderModel> order, PaymentSwitch change);
Node orderDiscountRows(Prop<orders::OrderModel> order);
Node orderCustomerCard(Prop<orders::OrderModel> order);
Node orderBranchCard(Prop<orders::OrderModel> order);
Node orderDineInCard(Prop<orders::OrderModel> order);
Node orderNotesCard(Prop<orders::OrderModel> order);
/// Shows only once the staff member's name is known.
Node orderCreatedByCard(Prop<std::optional<QString>> createdBy, Length gapBelow);

/// The choice between cash and network of an unpaid online order.
Node paymentMethodSwitcher(Prop<orders::OrderModel> order, PaymentSwitch change);

bool hasCustomerToShow(const orders::OrderModel& order);

/// The colour of a stage's pill; the wide and the phone layouts differ only in that of "delivered".
Color orderStageColor(const QString& stage, Color delivered);
/// Set and above zero.
bool isPositive(const std::optional<double>& amount);

} // namespace vantrel::order_history
