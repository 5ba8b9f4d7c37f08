#pragma once

#include "features/order_history/presentation/details/order_details_cards.h"

/// On a phone, the details show these in place of the status, items and payment cards.
namespace vantrel::order_history {

Node orderPhoneSummaryCard(Prop<orders::OrderModel> order);
Node orderPhoneItemsCard(Prop<orders::OrderModel> order);
Node orderPhonePaymentCard(Prop<orders::OrderModel> order, PaymentSwitch change);

} // namespace vantrel::order_history
