#pragma once

#include "platform/second_display.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QScreen;

namespace vantrel {

/// The customer's window on the machine's screens. One process, one UI thread: the window is a top-level widget of
/// this program that the till reaches only through `transferData`.
class ScreenSecondDisplay : public SecondDisplay {
public:
    enum class Mode {
        /// On a screen of its own, when there is one.
        screen,
        /// A 1366 × 768 window on the till's screen, as display 1.
        window,
        /// Built and painted, never shown.
        offscreen,
        none,
    };
    using Entry = std::function<QWidget*(SecondDisplay& display)>;

    /// From `VANTREL_CUSTOMER_DISPLAY`: "screen" (also when unset), "window", "offscreen" or "none".
    static Mode modeFrom(const QString& setting);

    explicit ScreenSecondDisplay(Mode mode);
    ~ScreenSecondDisplay() override;

    void setEntry(const QString& route, Entry entry);

    QList<int> displays() override;
    bool showSecondaryWindow(int displayId, const QString& route) override;
    void transferData(const QString& json) override;
    void receive(QObject* owner, Receiver receiver) override;

    /// The customer's window, while one is open.
    QWidget* window() const { return window_; }

private:
    QWidget* mainWindow() const;
    QScreen* mainScreen() const;
    QScreen* screenOf(int displayId) const;
    int idOf(QScreen* screen);
    void onScreenAdded(QScreen* screen);
    void onScreenRemoved(QScreen* screen);
    void watchMainWindow();
    void closeWindow();

    Mode mode_;
    QHash<QString, Entry> entries_;
    QPointer<QWidget> window_;
    QScreen* windowScreen_ = nullptr;
    QHash<QScreen*, int> ids_;
    int nextId_ = 1;
    QPointer<QObject> receiverOwner_;
    Receiver receiver_;
    QPointer<QWidget> watchedMain_;
    QObject guard_;
};

} // namespace vantrel
