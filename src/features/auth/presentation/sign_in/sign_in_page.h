#pragma once

#include "features/auth/presentation/auth_bloc.h"
#include "runtime/action.h"
#include "shared/kit/view.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::auth {

/// What the login and the code screen share: they act on changes of the status while they are on top, and a
/// signed-in user is taken to their first screen.
class SignInPage : public View {
protected:
    SignInPage();

    /// Any status but `authenticated`.
    virtual void statusChanged(const AuthState& state) = 0;

    /// From the request until the first screen is there.
    bool isBusy() const { return auth_.state().status == AuthStatus::loading || landing_(); }
    QString errorText() const { return auth_.state().error.value_or(QString{}); }

    AuthBloc& auth_ = BlocScope::of<AuthBloc>();

private:
    Action land();

    AuthStatus lastStatus_ = auth_.state().status;
    Var<bool> landing_;
};

} // namespace vantrel::auth
