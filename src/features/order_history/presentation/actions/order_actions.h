#pragma once

#include "features/orders/domain/order_model.h"
#include "runtime/json.h"
#include "runtime/task.h"

#include <QPointer>
#include <QWidget>

#include <functional>

/// What can be done to one order from its details or from a list: cancel or refund it, return a paid table bill,
/// move it to a stage, and reprint it. Online orders go to the online-orders repository, till orders to the history.
namespace vantrel::order_history {

/// "cancel", or a stage: "preparing", "finished", "delivered".
/// Gives the order as it now stands when the action was done or its refusal explained; nothing when nothing was done.
/// `onSending` runs once, after any confirmation and just before the first request.
Task<std::optional<orders::OrderModel>> handleOrderAction(QPointer<QWidget> context, orders::OrderModel order,
                                                          QString action, std::function<void()> onSending = {});

/// Asks which printers when both roles are connected; never queues a failed job.
Task<> printOrderReceipt(QPointer<QWidget> context, orders::OrderModel order);

/// The order's own branch, else the selected one, else the first; empty without branches.
Json receiptBranchFor(const orders::OrderModel& order, const QList<Json>& branches,
                      const std::optional<QString>& selectedId);

/// "cashier", "kitchen" or "all"; nothing when dismissed.
Task<std::optional<QString>> showPrinterSelectSheet(QWidget* context);

} // namespace vantrel::order_history
