#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>

namespace vantrel::host {

/// Makes the app's top-level widget the program's main window: its title, its place on the screen, and a title bar
/// that follows the system's theme. Must not outlive the widget.
class HostWindow final : public QObject, private QAbstractNativeEventFilter {
public:
    explicit HostWindow(QWidget& view);

    /// Opens the window, unseen until its first frame is drawn. False when the system gives no window.
    [[nodiscard]] bool Create();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    void FollowSystemTheme();

    QWidget& view_;
    bool revealed_ = false;
};

} // namespace vantrel::host
