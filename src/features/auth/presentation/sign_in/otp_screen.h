/*
 * Declares the page that sends a typed code along with the token it was given on opening.
 */
#pragma once

#include "features/auth/presentation/sign_in/sign_in_page.h"

namespace vantrel::auth {

class OtpScreen : public SignInPage {
public:
    explicit OtpScreen(const QString& activateToken);

private:
    void verify();
    void statusChanged(const AuthState& state) override;

    const QString activateToken_;
    Var<QString> code_;
};

} // namespace vantrel::auth
