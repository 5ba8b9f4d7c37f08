/*
 * Counts the unsent sales, asks for confirmation and sends the logout event only on a clear yes.
 * The widget may vanish or be covered during the count, so both are checked before the question
 * appears.
 */
#include "features/shell/presentation/logout_confirm_dialog.h"

#include "features/auth/presentation/auth_bloc.h"
#include "features/sync/domain/sync_repository.h"
#include "runtime/best_effort.h"
#include "shared/ui.h"

namespace vantrel::shell {
namespace {

Task<int> unsentSales()
{
    sync::SyncRepository* const queue = sl.find<sync::SyncRepository>();
    // Without a queue, or when loading it fails, the count is 0: the question is still asked, but
    // without the warning.
    if (!queue || !co_await bestEffort("Counting the unsent sales", queue->loadPendingOrders()))
        co_return 0;
    co_return queue->unsyncedCount();
}

} // namespace

Task<std::optional<bool>> LogoutConfirmDialog::show(QPointer<QWidget> context)
{
    const int unsent = co_await unsentSales();
    // A second tap during the count finds the first one's question on top.
    if (!context || !Navigator::isCurrent(context))
        co_return std::nullopt;
    // With 3 unsent, the warning and a blank line precede the question; with 0, the question
    // stands alone.
    const Text warning = unsent > 0 ? tr("logoutUnsentSales").with("count", unsent) + "\n\n" : Text{};
    const AppDialog::Question question{
        .title = tr("logout"),
        .message = warning + tr("logoutConfirm"),
        .icon = Icons::logoutRounded,
        .confirmLabel = tr("logout"),
        .confirmIcon = Icons::logoutRounded,
        .isDestructive = true,
    };
    co_return co_await AppDialog::confirm(context, question);
}

Action confirmAndSignOut(QWidget* context)
{
    if (co_await LogoutConfirmDialog::show(context) == true)
        BlocScope::of<auth::AuthBloc>().add(auth::AuthLogoutRequested{});
}

} // namespace vantrel::shell
