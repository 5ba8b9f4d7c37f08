#pragma once

#include "core/localization/text.h"
#include "core/theme/app_colors.h"
#include "features/sync/domain/pending_order_info.h"
#include "shared/kit/icons.h"

#include <QDateTime>

class QWidget;

/// What the pending and sync tabs say about one row of the offline queue.
namespace vantrel::order_history {

/// "#104 · 57.50 SAR · 3 items"; a card confirmation by its order; else the local id.
QString pendingRowTitle(const sync::PendingOrderInfo& row);
/// Whether a person may retry or delete it.
bool pendingRowActionable(const sync::PendingOrderInfo& row);
Text pendingStatusText(const sync::PendingOrderInfo& row);
Icons pendingStatusIcon(const sync::PendingOrderInfo& row);
Color pendingStatusColor(const sync::PendingOrderInfo& row);
/// "now", "5 min ago", "2 hr ago", else "3/7 9:05".
QString formatSyncTime(const QDateTime& time, const QDateTime& now);

void deletePendingRow(QWidget* context, sync::PendingOrderInfo row);
void retryPendingRow(QWidget* context, sync::PendingOrderInfo row);

} // namespace vantrel::order_history
