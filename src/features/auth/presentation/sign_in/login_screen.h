/*
 * Declares the login page, which keeps the typed values and their error marks and leaves the
 * tracking of the sign-in status to its base class.
 */
#pragma once

#include "features/auth/presentation/sign_in/sign_in_page.h"
#include "shared/kit/node.h"

namespace vantrel::auth {

class LoginScreen : public SignInPage {
public:
    LoginScreen();

private:
    Node emailField();
    Node passwordField();
    void submit();
    void statusChanged(const AuthState& state) override;

    Var<QString> email_;
    Var<QString> password_;
    Var<bool> passwordHidden_{true};
    Var<bool> emailMissing_;
    Var<bool> passwordMissing_;
};

} // namespace vantrel::auth
