/*
 * Collects an email and a password and asks the auth bloc to log in. The button and the submit
 * action of the password field both end in submit(), which checks for empty fields before it sends
 * anything. The outcome comes back through the bloc's state: errors appear in the banner, a needed
 * code opens the next page by way of statusChanged(), and a completed sign-in is handled by the
 * base class.
 */
#include "features/auth/presentation/sign_in/login_screen.h"

#include "features/auth/presentation/sign_in/auth_controls.h"
#include "shared/ui.h"
#include "shared/widgets/app_version_label.h"

namespace vantrel::auth {
namespace {

Node loginHeader()
{
    return Column{
        IconTile{{.icon = Icons::pointOfSaleRounded,
                  .size = 64_r,
                  .iconSize = 34_sp,
                  .color = AppColors::onFill(AppColors::accent),
                  .fill = AppColors::accent,
                  .radius = 18_r}},
        Gap{14_h},
        Label{tr("appName"), {.size = 26_sp, .weight = 700, .align = Align::center}},
        Label{tr("loginButton"), {.size = 15_sp, .color = AppColors::mutedText, .align = Align::center}},
    };
}

} // namespace

LoginScreen::LoginScreen()
{
    // One animated value drives both the fade and the slide below, so the two stay in step.
    const Prop<double> entry = Motion::intro(600);
    const Node form =
        Column{
            loginHeader().padding({.bottom = 8_h}),
            emailField(),
            passwordField(),
            AuthErrorBanner{[this] { return errorText(); }},
            AppButton{{.label = tr("loginButton"),
                       .isLoading = [this] { return isBusy(); },
                       .height = 52_h,
                       .backgroundColor = AppColors::accent,
                       .onPressed = [this] { submit(); }}}
                .named("loginButton")
                .padding({.top = 6_h}),
        }
            .spacing(18_h);

    // At 0 the column is transparent and sits 120 lower, at 0.5 it is half visible and 60 lower,
    // and at 1 it rests in place.
    centredPage(Column{AuthCard{form}, AppVersionLabel{}}
                    .spacing(16_h)
                    .paddingBy([entry] { return Insets{.top = 120 * (1 - entry())}; })
                    .opacity(entry))
        .attachTo(this);
}

Node LoginScreen::emailField()
{
    // The error depends on a flag that submit() sets, not on the text itself, so an untouched
    // empty field shows no error when the page opens.
    return AuthTextField{email_,
                         {.name = "email",
                          .label = tr("email"),
                          .hint = tr("loginEmailHint"),
                          .icon = Icons::mailOutline,
                          .error = [this] { return emailMissing_() ? tr("email") : Text{}; },
                          .keyboard = Qt::ImhEmailCharactersOnly,
                          .autofocus = true}};
}

Node LoginScreen::passwordField()
{
    // Icon, tooltip and the field's masking all read passwordHidden_, so one toggle changes the
    // three together. The tooltip names what a press will do: "show" while the password is hidden.
    const Node eye = AppIconButton{
        {.icon = [this] { return passwordHidden_() ? Icons::visibilityOutlined : Icons::visibilityOffOutlined; },
         .tooltip = [this] { return tr(passwordHidden_() ? "show" : "hide") + " " + tr("password"); },
         .style = AppIconButtonStyle::ghost,
         .size = 40_r,
         .onPressed =
             [this] {
                 passwordHidden_.set(!passwordHidden_());
             }}}.named("togglePassword");
    // Takes the variable itself for `obscured`, not its present value, so the masking follows the
    // toggle.
    return AuthTextField{password_,
                         {.name = "password",
                          .label = tr("password"),
                          .hint = tr("loginPasswordHint"),
                          .icon = Icons::lockOutlined,
                          .trailing = eye,
                          .obscured = passwordHidden_,
                          .error = [this] { return passwordMissing_() ? tr("password") : Text{}; },
                          .keyboard = Qt::ImhSensitiveData | Qt::ImhNoPredictiveText,
                          .onSubmitted = [this] { submit(); }}};
}

void LoginScreen::submit()
{
    // The password field can submit without the button, so a running request has to be checked
    // here and not only shown on the button.
    if (isBusy())
        return;
    // Both flags are set before either is tested, so two empty fields are marked in one go. A
    // field that has been filled loses its mark here as well.
    emailMissing_.set(email_().isEmpty());
    passwordMissing_.set(password_().isEmpty());
    // Spaces around the email are dropped, but the password is sent exactly as typed, since spaces
    // can be part of it.
    if (!emailMissing_() && !passwordMissing_())
        auth_.add(AuthLoginRequested{email_().trimmed(), password_()});
}

void LoginScreen::statusChanged(const AuthState& state)
{
    // Other statuses need no step here, because the banner and the button read the state
    // themselves. The code page is pushed on top, so this page keeps its fields for a user who
    // comes back.
    if (state.status == AuthStatus::needsOtp)
        Navigator::of(this).pushNamed(Routes::otp, {{"activateToken", state.activateToken.value_or(QString{})}});
}

} // namespace vantrel::auth
