#include "host/host_window.h"

#include "host/system_shell.h"

#include <QCoreApplication>
#include <QWindow>

namespace vantrel::host {
namespace {

/// Includes the title bar and the borders.
constexpr QRect startingFrame{10, 10, 1280, 720};

} // namespace

HostWindow::HostWindow(QWidget& view) : view_{view} {}

bool HostWindow::Create()
{
    view_.setWindowTitle("Vantrel POS");
    view_.move(startingFrame.topLeft());
    // Asking for the id makes the native window, and only that knows its borders.
    if (view_.winId() == 0)
        return false;
    QWindow& window = *view_.windowHandle();
    view_.resize(startingFrame.size().shrunkBy(window.frameMargins()));

    window.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    UpdateTitleBarTheme(view_.winId());

    // Qt paints only what is shown, and Windows shows a white window until then.
    view_.setWindowOpacity(0);
    view_.show();
    return true;
}

bool HostWindow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Expose && !std::exchange(revealed_, true)) {
        // Queued, so that it follows the painting that this event causes.
        QMetaObject::invokeMethod(this, [this] { view_.setWindowOpacity(1); }, Qt::QueuedConnection);
        FollowSystemTheme();
    } else if (event->type() == QEvent::ApplicationPaletteChange) {
        FollowSystemTheme();
    }
    return false;
}

bool HostWindow::nativeEventFilter(const QByteArray&, void* message, qintptr*)
{
    if (IsSystemColourChange(message))
        FollowSystemTheme();
    return false;
}

/// Queued to have the last word: on the same occasions Qt colours the title bar after the app's palette.
void HostWindow::FollowSystemTheme()
{
    QMetaObject::invokeMethod(this, [this] { UpdateTitleBarTheme(view_.internalWinId()); }, Qt::QueuedConnection);
}

} // namespace vantrel::host
