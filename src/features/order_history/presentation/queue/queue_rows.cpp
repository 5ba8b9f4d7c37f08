/*
 * Derives the title, status wording, icon, colour and age of one queued row, and runs the dialogs
 * for deleting or retrying it. The label functions work only from the row passed in and keep
 * nothing, so a changed row needs a new call. Delete and retry hold their own copy of the row
 * while a dialog is open, then act on the queue by its local id.
 */
#include "features/order_history/presentation/queue/queue_rows.h"

#include "core/utils/currency.h"
#include "core/utils/text.h"
#include "features/sync/domain/sync_repository.h"
#include "shared/ui.h"

namespace vantrel::order_history {

using namespace sync;

// Parts that are missing drop out together with their separator: with no receipt number, a total
// of 57.50 and 3 items give "57.50 SAR · 3 items".
QString pendingRowTitle(const PendingOrderInfo& row)
{
    if (row.kind == row_kind::confirm) {
        const QString title = tr("cardConfirmPending")();
        return row.syncOrderRef ? title + " #" + *row.syncOrderRef : title;
    }
    QStringList parts;
    if (row.receiptNo)
        parts.append("#" + QString::number(*row.receiptNo));
    if (row.total)
        parts.append(CurrencyHelper::format(languageCode(), *row.total));
    if (row.itemCount)
        parts.append(QString::number(*row.itemCount) + " " + tr("itemsCount")());
    // The server had booked another version of this sale under its key; the manager settles the difference.
    if (row.bookedOrderNumber && row.bookedTotal) {
        parts.append(tr("queuedSaleBookedAs")
                         .with("number", *row.bookedOrderNumber)
                         .with("total", CurrencyHelper::format(languageCode(), *row.bookedTotal))());
    }
    return parts.isEmpty() ? row.localId : parts.join(" · ");
}

// A pending row that is still retryable is left to the queue, so it offers no buttons. Failed,
// needs-review and unrecognised statuses all fall through to true.
bool pendingRowActionable(const PendingOrderInfo& row)
{
    if (row.status == row_status::synced)
        return false;
    if (row.status == row_status::pending)
        return !row.isRetryable();
    return true;
}

Text pendingStatusText(const PendingOrderInfo& row)
{
    if (row.status == row_status::pending)
        return tr("pending");
    if (row.status == row_status::synced)
        return tr("synced");
    // The retry limit is compared in the same way for the icon and the colour below; change all
    // three together or a row will contradict itself.
    if (row.status == row_status::failed)
        return tr(row.retryCount >= maxRetries ? "maxRetries" : "failed");
    if (row.status == row_status::needsReview)
        return tr("syncNeedsReview");
    // An unrecognised status is shown as its raw code instead of being hidden.
    return row.status;
}

Icons pendingStatusIcon(const PendingOrderInfo& row)
{
    if (row.status == row_status::pending)
        return Icons::hourglassEmpty;
    if (row.status == row_status::synced)
        return Icons::checkCircle;
    if (row.status == row_status::failed)
        return row.retryCount >= maxRetries ? Icons::block : Icons::errorOutline;
    // Needs-review and unrecognised statuses share this icon; only the text and colour tell them
    // apart.
    return Icons::helpOutline;
}

Color pendingStatusColor(const PendingOrderInfo& row)
{
    if (row.status == row_status::pending)
        return AppColors::warning;
    if (row.status == row_status::synced)
        return AppColors::success;
    if (row.status == row_status::failed)
        return row.retryCount >= maxRetries ? AppColors::labelColor : AppColors::danger;
    if (row.status == row_status::needsReview)
        return AppColors::danger;
    return AppColors::labelColor;
}

// Divisions round down: 3599 seconds give "59 min ago", 7199 give "1 hr ago", and 86400 already
// give the date. A time later than `now` makes the difference negative and so also reads as "now".
QString formatSyncTime(const QDateTime& time, const QDateTime& now)
{
    const bool arabic = languageCode() == "ar";
    const qint64 seconds = time.secsTo(now);
    if (seconds < 60)
        return arabic ? "الآن" : "now";
    if (seconds < 3600) {
        const QString minutes = QString::number(seconds / 60);
        return arabic ? "منذ " + minutes + " دقيقة" : minutes + " min ago";
    }
    if (seconds < 24 * 3600) {
        const QString hours = QString::number(seconds / 3600);
        return arabic ? "منذ " + hours + " ساعة" : hours + " hr ago";
    }
    // Only the calendar form needs local time; the elapsed seconds above are the same in any time
    // zone.
    const QDateTime local = time.toLocalTime();
    return QStringLiteral("%1/%2 %3:%4")
        .arg(local.date().day())
        .arg(local.date().month())
        .arg(local.time().hour())
        .arg(local.time().minute(), 2, 10, QChar('0'));
}

namespace {

// `row` is taken by value because the coroutine outlives the call while the dialog is open; a
// reference could dangle by the time the answer comes.
Action confirmDelete(QWidget* context, PendingOrderInfo row)
{
    // The kind is tested first, so a card confirmation that also needs review still gets the card
    // warning.
    const QString key = row.kind == row_kind::confirm ? "deleteCardConfirmWarning"
                        : row.needsReview()           ? "deleteNeedsReviewConfirm"
                                                      : "deleteOrderConfirm";
    const QString message = tr(key)() + "\n(" + isolate(pendingRowTitle(row)) + ")";
    const auto answer = co_await AppDialog::confirm(context, {.title = tr("delete"),
                                                              .message = message,
                                                              .icon = Icons::deleteOutline,
                                                              .confirmLabel = tr("yes"),
                                                              .cancelLabel = tr("no"),
                                                              .isDestructive = true});
    if (answer == true)
        spawn(BlocScope::of<SyncRepository>().deletePendingOrder(row.localId));
}

// Only a row that needs review asks first; any other goes straight to the repository. Anything but
// an explicit yes ends the coroutine before the retry.
Action confirmRetry(QWidget* context, PendingOrderInfo row)
{
    if (row.needsReview()) {
        const auto answer = co_await AppDialog::confirm(context, {.title = tr("retry"),
                                                                  .message = tr("syncNeedsReviewRetryWarning"),
                                                                  .icon = Icons::helpOutline,
                                                                  .confirmLabel = tr("yes"),
                                                                  .cancelLabel = tr("no")});
        if (answer != true)
            co_return;
    }
    co_await BlocScope::of<SyncRepository>().retryOrder(row.localId);
}

} // namespace

// The coroutine's result is dropped here and in retryPendingRow, so callers do not learn whether
// the person agreed.
void deletePendingRow(QWidget* context, PendingOrderInfo row)
{
    confirmDelete(context, std::move(row));
}

void retryPendingRow(QWidget* context, PendingOrderInfo row)
{
    confirmRetry(context, std::move(row));
}

} // namespace vantrel::order_history
