/*
 * Runs the actions a user takes on one table: asks where needed, calls the repository or the
 * parked tabs, then shows the outcome. Opening a table is decided at once from the parked tabs,
 * the cart and the connection, and its result tells the caller whether to go on to the bill
 * screen. Freeing, occupying and cancelling are coroutines that may outlast the widget they were
 * started from, so they hold it through a `QPointer` and test that before showing their results.
 */
#include "features/tables/presentation/table_operations.h"

#include "core/network/error_mapper.h"
#include "features/cart/domain/cart_parking.h"
#include "features/cart/domain/cart_repository.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/menu/domain/branch_repository.h"
#include "features/tables/domain/table_stores.h"
#include "features/tables/domain/tables_repository.h"
#include "shared/ui.h"
#include "shared/widgets/bottom_notice_bar.h"

namespace vantrel::tables {
namespace {

/// These texts are written here in both languages rather than translated, as the table's notices always were.
QString inLanguage(const QString& arabic, const QString& english)
{
    return languageCode() == "ar" ? arabic : english;
}

// Bounds how long the busy notice may stand; `cancelOnServer` takes it down earlier, as soon as
// the cancelling ends.
constexpr auto longestCancel = 90'000ms;

} // namespace

// Only the hand-off is stored by value. The other objects are kept as references and must outlive
// this one, which in turn must outlive its running tasks, since they use its members after each
// wait.
TableOperations::TableOperations(TablesRepository& tables, const menu::BranchRepository& branches,
                                 const cart::HeldOrdersRepository& held, cart::CartParking& parking,
                                 const cart::CartRepository& cart, const PendingTableFrees& frees,
                                 HandToCheckout handToCheckout)
    : tables_(tables),
      branches_(branches),
      held_(held),
      parking_(parking),
      cart_(cart),
      frees_(frees),
      handToCheckout_(std::move(handToCheckout))
{}

bool TableOperations::openTable(QWidget* view, const QString& floorId, const QString& tableId,
                                const QString& tableNumber)
{
    // The parked tab is looked up before the connection, so a table with a tab here goes back to
    // selling even when online.
    if (const std::optional<cart::HeldOrder> tab = held_.tabFor(tableId)) {
        // A tab that is already recalled has its lines in the cart, so the busy check below would
        // turn it away because of its own items.
        if (held_.recalledId() != tab->id) {
            // Items of another sale stay untouched: the user gets a warning, the tab stays parked
            // and the screen stays where it is.
            if (cart_.itemCount() > 0) {
                AppToast::warning(view, tr("cartBusyForTable"));
                return false;
            }
            parking_.recall(*tab);
        }
        AppToast::success(view, tr("tableTabRecalled")().replace("{table}", tableNumber));
        Navigator::of(view).popUntilFirst();
        return false;
    }
    if (tables_.isOnline())
        return true;
    handToCheckout_(floorId, tableId);
    AppToast::success(view, tr("tableOfflineStart")().replace("{table}", tableNumber));
    Navigator::of(view).popUntilFirst();
    return false;
}

// The strings are taken by value because the coroutine still needs them after its first wait, when
// the caller's own may be gone.
Task<bool> TableOperations::toggleTableOccupancy(QWidget* view, QString floorId, QString tableId, QString tableNumber,
                                                 bool occupied)
{
    const QPointer<QWidget> shown{view};
    // Only freeing asks first; occupying goes straight to the request.
    if (occupied) {
        const auto answer = co_await AppDialog::confirm(
            view,
            {.title = inLanguage("تفريغ الطاولة " + tableNumber + "؟", "Free table " + tableNumber + "?"),
             .message = inLanguage("سيتم تحرير الطاولة وجعلها متاحة. لا يمكن تفريغها إذا كان بها طلبات غير مدفوعة.",
                                   "The table will be released and made available. It cannot be freed if it "
                                   "has unpaid orders."),
             .icon = Icons::tableRestaurantOutlined,
             .confirmLabel = inLanguage("نعم، فرّغ الطاولة", "Yes, free the table"),
             .cancelLabel = inLanguage("لا", "No"),
             .accentColor = AppColors::success});
        // Anything but a clear yes ends here, and so does a screen closed during the question,
        // before any request is made.
        if (answer != true || !shown)
            co_return false;
    }

    // `occupied` is the present state, so its opposite is requested: true asks for the table to be
    // freed.
    const bool done = co_await tables_.setTableOccupied(branches_.selectedBranchId(), floorId, !occupied, tableId);
    // The change has already been tried, so its real outcome is returned even with no screen left
    // to show it.
    if (!shown)
        co_return done;
    BottomNoticeBar::remove(shown);
    if (!done) {
        AppToast::error(shown, tables_.actionError().value_or(
                                   inLanguage("تعذّر تحديث حالة الطاولة", "Could not update table status")));
        co_return false;
    }
    // A free queued without a connection also comes back as done. Finding the table among the
    // pending frees is what tells it from one the server has taken, and the text says so.
    if (occupied && frees_.contains(tableId)) {
        AppToast::success(shown, inLanguage("تم تفريغ الطاولة " + tableNumber + " — تُرسَل للنظام عند عودة الاتصال",
                                            "Table " + tableNumber + " freed — sent once the connection is back"));
    } else if (occupied) {
        AppToast::success(shown, inLanguage("تم تفريغ الطاولة " + tableNumber, "Table " + tableNumber + " freed"));
    } else {
        AppToast::success(shown, inLanguage("تم شغل الطاولة " + tableNumber, "Table " + tableNumber + " occupied"));
    }
    co_return true;
}

Task<> TableOperations::confirmCancelTableOrders(QWidget* view, QString floorId, QString tableId, QString tableNumber)
{
    const QPointer<QWidget> shown{view};
    const auto answer = co_await AppDialog::confirm(
        view,
        {.title = inLanguage("إلغاء طلبات الطاولة " + tableNumber, "Cancel table " + tableNumber + " orders"),
         .message = inLanguage("سيتم إلغاء كل الطلبات غير المدفوعة على هذه الطاولة. هل أنت متأكد؟",
                               "All unpaid orders on this table will be cancelled. Are you sure?"),
         .note = inLanguage("ستُفرَّغ الطاولة بعد إلغاء طلباتها.", "The table is freed once its orders are cancelled."),
         .icon = Icons::warningRounded,
         .confirmLabel = inLanguage("نعم، ألغِ الطلبات", "Yes, cancel orders"),
         .cancelLabel = tr("no"),
         .accentColor = AppColors::danger,
         .isDestructive = true});
    if (answer != true || !shown)
        co_return;

    // Checked after the answer, so it reflects the tab as it stands once the user has agreed. A
    // table with a tab here never reaches `cancelOnServer`.
    if (held_.tableHasTabOnDevice(tableId)) {
        parking_.cancelTableTab(tableId);
        // Started without waiting, so the notice appears at once while the floors reload.
        spawn(tables_.fetchFloors(branches_.selectedBranchId()));
        AppToast::success(shown, inLanguage("تم إلغاء طلب الطاولة", "The table's order was cancelled"));
        co_return;
    }
    co_await cancelOnServer(shown, floorId, tableId);
}

Task<> TableOperations::cancelOnServer(QPointer<QWidget> view, QString floorId, QString tableId)
{
    BottomNoticeBar::show(view, inLanguage("جاري إلغاء الطلبات...", "Cancelling orders..."),
                          {.busy = true, .duration = longestCancel});
    CancelledOrders done;
    try {
        // Throws when the bill cannot be read, which ends in the error notice without a floors
        // reload. Orders that could not be cancelled one by one come back as counts instead.
        done = co_await tables_.cancelAllOrdersOnTable(floorId, tableId);
    } catch (const std::exception& failure) {
        BottomNoticeBar::remove(view);
        if (view)
            AppToast::error(view, ErrorMapper::friendly(failure));
        co_return;
    }
    // Comes before the test of the view, because the orders may have changed on the server even if
    // the screen has closed.
    spawn(tables_.fetchFloors(branches_.selectedBranchId()));
    BottomNoticeBar::remove(view);
    if (!view)
        co_return;

    const QString cancelled = QString::number(done.success);
    const QString failed = QString::number(done.failed);
    // Both counts at 0 means there was nothing to cancel. Otherwise a single failure decides the
    // notice: 3 cancelled and 1 failed gives the warning with both numbers, not the success text.
    if (done.success == 0 && done.failed == 0) {
        AppToast::info(view, inLanguage("لا توجد طلبات على هذه الطاولة", "No orders on this table"));
    } else if (done.failed > 0) {
        AppToast::warning(view, inLanguage("تم إلغاء " + cancelled + " طلب، فشل " + failed + ". حاول مرة أخرى.",
                                           cancelled + " cancelled, " + failed + " failed. Try again."));
    } else {
        AppToast::success(
            view, inLanguage("تم إلغاء " + cancelled + " طلب بنجاح", cancelled + " orders cancelled successfully"));
    }
}

} // namespace vantrel::tables
