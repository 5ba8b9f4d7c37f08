#pragma once

#include "support/till.h"

#include <QSize>

#include <memory>

class QWidget;

namespace vantrel::test {

inline constexpr QSize desktopWindow{1280, 720};
inline constexpr QSize tabletWindow{800, 1100};
inline constexpr QSize phoneWindow{390, 800};

/// The whole program with its window, assembled as `main` assembles it. support/ui.h drives it.
class TillWindow : public Till {
public:
    explicit TillWindow(BackOffice::Options officeOptions = {});
    ~TillWindow() override;

    /// Shows the window of the started till; the splash screen takes it from there.
    void openWindow(QSize size = desktopWindow);
    void closeWindow();
    /// Ends the program and starts it again, with a window of the same size.
    void relaunch();
    void resize(QSize size);

    void setLanguage(const QString& code);
    void setDark(bool dark);

    /// Signs in through the login screen, picks the main branch when asked, and waits for the first page.
    void signInAs(const QString& email = sample::cashier);

private:
    std::unique_ptr<QWidget> window_;
};

} // namespace vantrel::test
