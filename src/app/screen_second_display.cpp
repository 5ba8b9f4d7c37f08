/*
 * Runs the window on the second display: lists displays by id, opens a registered entry on one,
 * passes JSON to it and reports displays coming and going. The screen mode follows the real
 * screens, while the window and offscreen modes pretend that there is one. A route needs setEntry
 * before it can be shown, and data is delivered only after the window has called receive.
 */
#include "app/screen_second_display.h"

#include "shared/app_window.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

namespace vantrel {
namespace {

constexpr QSize windowModeSize{1366, 768};
// The id of the pretended display; displays() lists it and showSecondaryWindow accepts no other in
// those modes.
constexpr int windowModeDisplay = 1;

} // namespace

// The match is exact, so an empty, unknown or differently cased setting such as "Window" means the
// real screens.
ScreenSecondDisplay::Mode ScreenSecondDisplay::modeFrom(const QString& setting)
{
    if (setting == u"window")
        return Mode::window;
    if (setting == u"offscreen")
        return Mode::offscreen;
    if (setting == u"none")
        return Mode::none;
    return Mode::screen;
}

ScreenSecondDisplay::ScreenSecondDisplay(Mode mode) : mode_(mode)
{
    if (mode_ != Mode::screen)
        return;
    for (QScreen* screen : QGuiApplication::screens())
        idOf(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, &guard_, [this](QScreen* screen) { onScreenAdded(screen); });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, &guard_,
                     [this](QScreen* screen) { onScreenRemoved(screen); });
}

ScreenSecondDisplay::~ScreenSecondDisplay()
{
    // The program is ending: that is no display going away.
    if (window_)
        QObject::disconnect(window_, nullptr, &guard_, nullptr);
    delete window_.data();
}

void ScreenSecondDisplay::setEntry(const QString& route, Entry entry)
{
    entries_.insert(route, std::move(entry));
}

// Skips the second window, which would otherwise be taken for the till if it were an AppWindow
// too. Null before the till has a window.
QWidget* ScreenSecondDisplay::mainWindow() const
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != window_ && dynamic_cast<AppWindow*>(widget))
            return widget;
    return nullptr;
}

QScreen* ScreenSecondDisplay::mainScreen() const
{
    const QWidget* main = mainWindow();
    return main ? main->screen() : QGuiApplication::primaryScreen();
}

// Numbers are not used again: a screen that is removed and comes back gets a new id, so an old id
// cannot point to another screen.
int ScreenSecondDisplay::idOf(QScreen* screen)
{
    if (!ids_.contains(screen))
        ids_.insert(screen, nextId_++);
    return ids_.value(screen);
}

// The till's own screen is never a target, even though it has an id in the map.
QScreen* ScreenSecondDisplay::screenOf(int displayId) const
{
    QScreen* main = mainScreen();
    for (auto known = ids_.begin(); known != ids_.end(); ++known)
        if (known.value() == displayId && known.key() != main)
            return known.key();
    return nullptr;
}

QList<int> ScreenSecondDisplay::displays()
{
    switch (mode_) {
    case Mode::none: return {};
    case Mode::window:
    case Mode::offscreen: return {mainDisplay, windowModeDisplay};
    case Mode::screen: break;
    }
    // The till's screen goes by the fixed id, whichever it is. With the till on A the list holds
    // B's id; once the till moves to B, it holds A's.
    QList<int> listed{mainDisplay};
    QScreen* main = mainScreen();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != main)
            listed.append(idOf(screen));
    return listed;
}

bool ScreenSecondDisplay::showSecondaryWindow(int displayId, const QString& route)
{
    const auto entry = entries_.constFind(route);
    if (entry == entries_.constEnd() || mode_ == Mode::none)
        return false;
    QScreen* target = nullptr;
    if (mode_ == Mode::screen) {
        target = screenOf(displayId);
        if (!target)
            return false;
    } else if (displayId != windowModeDisplay) {
        return false;
    }

    // An open window is kept and only placed again; the entry is not called a second time.
    const bool created = !window_;
    if (created) {
        window_ = (*entry)(*this);
        if (!window_)
            return false;
        // The screen mode is left out because it reports the loss itself when it closes the
        // window; it would be told twice.
        QObject::connect(window_, &QObject::destroyed, &guard_, [this] {
            // Closing the window of the window mode is a display going away.
            if (mode_ == Mode::window)
                changes_.emit(disconnected);
        });
    }

    switch (mode_) {
    // Never shown, only sized and styled, so neither the focus nor the till's window needs care.
    case Mode::offscreen:
        window_->resize(windowModeSize);
        window_->ensurePolished();
        return true;
    case Mode::window: {
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->resize(windowModeSize);
        break;
    }
    case Mode::screen:
        windowScreen_ = target;
        // The customer's window takes no focus, touches or clicks from the till.
        window_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                Qt::WindowTransparentForInput);
        window_->setScreen(target);
        window_->setGeometry(target->geometry());
        break;
    case Mode::none: return false;
    }

    // The till keeps the active window and its focused field, also where showing activates every window.
    QWidget* const main = mainWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    window_->show();
    // Showing creates the native window if there was none, so screen and geometry are set again on
    // it.
    if (mode_ == Mode::screen && window_->windowHandle()) {
        window_->windowHandle()->setScreen(target);
        window_->setGeometry(target->geometry());
    }
    if (main) {
        main->activateWindow();
        if (focused)
            focused->setFocus(Qt::ActiveWindowFocusReason);
    }
    watchMainWindow();
    return true;
}

// Runs after each showing, but connects once per main window. If that has no native window yet,
// the next showing tries again.
void ScreenSecondDisplay::watchMainWindow()
{
    QWidget* main = mainWindow();
    if (!main || main == watchedMain_ || !main->windowHandle())
        return;
    watchedMain_ = main;
    QObject::connect(main->windowHandle(), &QWindow::screenChanged, &guard_, [this](QScreen* screen) {
        // Never over the till.
        if (window_ && mode_ == Mode::screen && screen == windowScreen_) {
            closeWindow();
            changes_.emit(disconnected);
        }
    });
}

void ScreenSecondDisplay::transferData(const QString& json)
{
    if (!receiverOwner_ || !receiver_)
        return;
    // Queued, so the receiver runs in a later turn with its own copies. Data sent before there is
    // a receiver is dropped, not kept.
    QMetaObject::invokeMethod(receiverOwner_, [receiver = receiver_, json] { receiver(json); }, Qt::QueuedConnection);
}

void ScreenSecondDisplay::receive(QObject* owner, Receiver receiver)
{
    receiverOwner_ = owner;
    receiver_ = std::move(receiver);
}

void ScreenSecondDisplay::onScreenAdded(QScreen* screen)
{
    idOf(screen);
    changes_.emit(connected);
}

void ScreenSecondDisplay::onScreenRemoved(QScreen* screen)
{
    // Forgotten first, so that screenOf cannot return a screen that is gone.
    ids_.remove(screen);
    if (window_ && screen == windowScreen_) {
        closeWindow();
        changes_.emit(disconnected);
    }
}

void ScreenSecondDisplay::closeWindow()
{
    windowScreen_ = nullptr;
    receiverOwner_.clear();
    receiver_ = nullptr;
    // Out of sight at once: Qt moves what is left on a removed screen to the till's before the deletion comes.
    if (window_) {
        window_->hide();
        window_->deleteLater();
    }
    // Cleared before the deletion happens, so that the next request builds a new window.
    window_.clear();
}

} // namespace vantrel
