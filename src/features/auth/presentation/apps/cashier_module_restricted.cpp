/*
 * Builds the notice shown in place of the selling area, with an install button for users who may
 * install apps. The role in the session picks the title, and the right to install picks the advice
 * and shows the button. Title and advice are handed over as functions, so they are worked out from
 * the session and not fixed at construction. An install goes through changeApp, which also
 * notifies the session.
 */
#include "features/auth/presentation/apps/cashier_module_restricted.h"

#include "core/auth/access.h"
#include "features/auth/presentation/apps/app_change.h"
#include "features/auth/presentation/apps/app_change_failure.h"
#include "features/auth/presentation/auth_bloc.h"
#include "shared/ui.h"

namespace vantrel::auth {
namespace {

const auth::AuthState& session()
{
    return BlocScope::of<auth::AuthBloc>().state();
}

// Decides both the advice and the button's visibility, so the two stay in step.
bool mayInstall()
{
    return Access::canInstallApps(session().user);
}

Text headline()
{
    return Roles::isManagement(session().role()) ? tr("cashierModuleNotInstalledTitle")
                                                 : tr("cashierModuleRestrictedLine1");
}

Text advice()
{
    return mayInstall() ? tr("cashierModuleInstallHint") : tr("cashierModuleRestrictedLine2");
}

} // namespace

CashierModuleRestricted::CashierModuleRestricted()
{
    EmptyState{{.icon = Icons::extensionOff, .title = headline, .message = advice, .action = installButton()}}
        .named("cashierModuleRestricted")
        .attachTo(this);
}

// Reads the session on each call and keeps no copy of the answer.
bool CashierModuleRestricted::canTakeOrders()
{
    return Modules::cashierUsable(session().apps);
}

// Uses the notice's own title, so the toast and the page say the same.
void CashierModuleRestricted::refuse(QWidget* context)
{
    AppToast::warning(context, headline());
}

Node CashierModuleRestricted::installButton()
{
    return AppButton{{.label = tr("installCashierModule"),
                      .icon = Icons::download,
                      .isLoading = installing_,
                      .fullWidth = false,
                      .backgroundColor = AppColors::teal,
                      .onPressed = [this] { install(); }}}
        .visible(mayInstall)
        .named("installCashier");
}

Action CashierModuleRestricted::install()
{
    // Cleared after the handler, so a failed install also ends the loading state and can be tried
    // again.
    installing_.set(true);
    try {
        const std::optional<QString> message = co_await auth::changeApp("cashier", true, languageCode());
        AppToast::success(this, message.value_or(tr("appInstallSuccess")));
    } catch (const std::exception& error) {
        AppToast::error(this, auth::appChangeFailureMessage(error, tr("appInstallFailed")));
    }
    installing_.set(false);
}

} // namespace vantrel::auth
