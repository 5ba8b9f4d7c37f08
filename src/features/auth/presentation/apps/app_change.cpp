/*
 * Runs the install or uninstall use case for one app and posts the matching event to the AuthBloc
 * from a scope guard, on success and on failure alike.
 */
#include "features/auth/presentation/apps/app_change.h"

#include "features/auth/presentation/auth_bloc.h"
#include "shared/navigation/bloc_scope.h"

#include <QScopeGuard>

namespace vantrel::auth {

Task<std::optional<QString>> changeApp(QString name, bool install, QString locale)
{
    AuthBloc& auth = BlocScope::of<AuthBloc>();
    // The guard lives in the coroutine frame and is destroyed before the parameters it refers to.
    const auto tellSession =
        qScopeGuard([&] { auth.add(install ? AuthEvent{AuthAppInstalled{name}} : AuthUserRefreshRequested{}); });
    if (install)
        co_return co_await BlocScope::of<InstallAppUseCase>().call(name, locale);
    co_return co_await BlocScope::of<UninstallAppUseCase>().call(name, locale);
}

} // namespace vantrel::auth
