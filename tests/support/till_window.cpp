/*
 * Puts a real window on a started till and carries out the steps that a test repeats. `openWindow`
 * needs the program started, while `relaunch` closes the window before it restarts the services
 * and then opens a new one. Language and theme are changed through the services in `sl`, but
 * sign-in goes through the screen with the helpers of support/ui.h.
 */
#include "support/till_window.h"

#include "app/vantrel_app.h"
#include "core/settings/app_settings_bloc.h"
#include "core/settings/app_settings_repository.h"
#include "runtime/service_locator.h"
#include "shared/kit/motion.h"
#include "shared/navigation/routes.h"
#include "support/ui.h"

namespace vantrel::test {

TillWindow::TillWindow(BackOffice::Options officeOptions) : Till(std::move(officeOptions))
{
    Motion::setEnabled(false);
}

TillWindow::~TillWindow()
{
    closeWindow();
}

void TillWindow::openWindow(QSize size)
{
    window_ = std::make_unique<VantrelApp>();
    window_->resize(size);
    window_->show();
    window_->activateWindow();
    waitUntil([this] { return window_->isActiveWindow(); }, "the window");
    settle();
}

void TillWindow::closeWindow()
{
    window_.reset();
}

void TillWindow::relaunch()
{
    // Read first, since `closeWindow` leaves no window to ask.
    const QSize size = window_->size();
    closeWindow();
    restart();
    openWindow(size);
}

void TillWindow::resize(QSize size)
{
    window_->resize(size);
    settle();
}

void TillWindow::setLanguage(const QString& code)
{
    await(sl.get<AppSettingsRepository>().setLocale(code));
}

void TillWindow::setDark(bool dark)
{
    // The repository offers a toggle here, not a setter: without the comparison, asking for the
    // theme already shown would switch it off.
    if (dark != (sl.get<AppSettingsBloc>().state().themeMode == ThemeMode::dark))
        await(sl.get<AppSettingsRepository>().toggleTheme());
}

void TillWindow::signInAs(const QString& email)
{
    type("email", email);
    type("password", sample::password);
    tap("loginButton");
    waitUntilGone("loginButton");
    // The branch page does not come at every sign-in, so the tap is made only when that page is on
    // top.
    if (pageNames().endsWith(Routes::branchSelection)) {
        tap(QString{"branch_"} + sample::mainBranch);
        waitUntil([] { return !pageNames().endsWith(Routes::branchSelection); }, "the landing");
        settle();
    }
}

} // namespace vantrel::test
