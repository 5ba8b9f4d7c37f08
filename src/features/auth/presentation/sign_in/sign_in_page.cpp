/*
 * Listens to the auth state and sends each change of status either to the landing step or to the
 * derived page.
 */
#include "features/auth/presentation/sign_in/sign_in_page.h"

#include "features/auth/presentation/landing.h"
#include "features/menu/domain/branch_repository.h"
#include "shared/navigation/navigator.h"

namespace vantrel::auth {

SignInPage::SignInPage()
{
    auth_.stream().listen(this, [this](const AuthState& state) {
        // The exchange runs first, so a change that arrives while another page is on top is still
        // recorded, and is not acted on later as if new.
        if (std::exchange(lastStatus_, state.status) == state.status || !Navigator::isCurrent(this))
            return;
        if (state.isAuthenticated())
            land();
        else
            statusChanged(state);
    });
}

Action SignInPage::land()
{
    landing_.set(true);
    // The user may be signed out during this wait, so the state is tested again before moving on.
    const QString route = co_await routeAfterSignIn(&BlocScope::of<menu::BranchRepository>(),
                                                    &BlocScope::of<ActiveDrawerCheck>(), auth_.state().role());
    landing_.set(false);
    // The only page: a login screen left beneath it would keep the password in its field.
    if (auth_.state().isAuthenticated())
        Navigator::of(this).pushNamedAndRemoveAll(route);
}

} // namespace vantrel::auth
