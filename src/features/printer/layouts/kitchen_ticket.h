#pragma once

#include "features/orders/domain/order_model.h"
#include "features/printer/layouts/print_block.h"

namespace vantrel::printer {

/// One ticket with all of `items`.
PrintBlock buildKitchenFullTicketTemplate(const QList<orders::OrderItemModel>& items, const QString& language,
                                          const orders::OrderModel& order, const QString& stationLabel);

/// The card of one order line.
PrintBlock buildKitchenTicketTemplate(const orders::OrderItemModel& item, const QString& language,
                                      const orders::OrderModel& order, const QString& stationLabel);

} // namespace vantrel::printer
