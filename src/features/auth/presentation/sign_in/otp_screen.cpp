/*
 * Takes the code sent to the user and passes it to the auth bloc together with the token the page
 * was opened with. A full row of boxes submits by itself, and the button does the same by hand.
 * Each answer empties the boxes for the next try.
 */
#include "features/auth/presentation/sign_in/otp_screen.h"

#include "features/auth/presentation/sign_in/auth_controls.h"
#include "features/auth/presentation/sign_in/code_boxes.h"
#include "shared/ui.h"

namespace vantrel::auth {

OtpScreen::OtpScreen(const QString& activateToken) : activateToken_(activateToken)
{
    // Shared by the boxes and the button, so both are held back for the same time, including the
    // wait for the first screen.
    const auto busy = [this] { return isBusy(); };
    const Node form =
        Column{
            IconTile{{.icon = Icons::smsOutlined, .size = 88_r, .iconSize = 44_sp, .radius = fullyRounded}},
            Label{tr("otpHint"), {.size = 16_sp, .color = AppColors::secondaryText, .align = Align::center}},
            new CodeBoxes(code_, tr("otpHint"), busy, [this] { verify(); }),
            Label{[this] { return errorText(); }, {.color = AppColors::error, .align = Align::center}}
                .visible([this] { return !errorText().isEmpty(); })
                .named("otpError"),
            AppButton{{.label = tr("verify"), .isLoading = busy, .height = 52_h, .onPressed = [this] { verify(); }}}
                .named("verify"),
            AppTextButton{
                {.label = tr("resendOtp"), .onPressed = [this] { auth_.add(AuthOtpResendRequested{activateToken_}); }}}
                .alignSelf(Align::center)
                .named("resendOtp"),
        }
            .spacing(20_h);

    Column{AppScreenBar{{.title = tr("otp")}}, centredPage(form.upTo(400_w).padding(24, 0)).expanded()}.attachTo(this);
}

void OtpScreen::verify()
{
    // The button can be pressed with too few digits, so the length is checked here too; three
    // digits send nothing.
    if (!isBusy() && code_().size() >= CodeBoxes::length)
        auth_.add(AuthOtpVerifyRequested{activateToken_, code_()});
}

void OtpScreen::statusChanged(const AuthState& state)
{
    // The digits must stay while the request runs. Once the status has moved on from loading they
    // are cleared, which empties the hidden field of the boxes as well.
    if (state.status != AuthStatus::loading)
        code_.set({});
}

} // namespace vantrel::auth
