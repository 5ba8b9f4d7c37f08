/*
 * Tests the customer's window on a second screen, including what happens when screens come and go
 * while the program runs. OffscreenScreens rewrites the configuration of Qt's offscreen platform,
 * and TwoScreens starts the program on it and sells one product. The tests then compare the
 * window, the focus and the cart before and after each change. Checks made before settle() cover
 * what must happen at once; those after it cover what may wait for the event loop.
 */
#include "app/customer_window_journey.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace vantrel::test {
namespace {

using customer_display::CdCart;
using customer_display::CdIdle;

/// The offscreen platform's screens, plugged and unplugged the way a cable would be: the platform itself takes the
/// screen away or adds it, and Qt announces it as it does for real hardware.
class OffscreenScreens {
public:
    // On a platform that does not offer these functions the pointers stay null, and available()
    // says so.
    OffscreenScreens()
    {
        if (QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface()) {
            read_ = reinterpret_cast<Read>(native->nativeResourceForIntegration("configuration"));
            write_ = reinterpret_cast<Write>(native->nativeResourceForIntegration("setConfiguration"));
        }
        // Kept from before any change, as the source for both plugBack and the destructor.
        if (available())
            initial_ = read_(native());
    }

    // The configuration belongs to the process, not to one test: without this, the next test would
    // start with the screens this one left.
    ~OffscreenScreens()
    {
        if (available())
            write_(initial_, native());
    }

    bool available() const { return read_ && write_; }

    // Reads the present configuration, filters it and writes all of it back; a name that no screen
    // has changes nothing.
    void unplug(const QString& name)
    {
        QJsonObject configuration = read_(native());
        QJsonArray kept;
        for (const QJsonValue screen : configuration["screens"].toArray())
            if (screen["name"].toString() != name)
                kept.append(screen);
        configuration["screens"] = kept;
        write_(configuration, native());
    }

    /// Back as it was at the start.
    void plugBack(const QString& name)
    {
        // The description comes from the initial configuration, because the present one lost it
        // when the screen was unplugged.
        for (const QJsonValue screen : initial_["screens"].toArray())
            if (screen["name"].toString() == name)
                plug(screen.toObject());
    }

    void plug(const QJsonObject& screen)
    {
        QJsonObject configuration = read_(native());
        QJsonArray screens = configuration["screens"].toArray();
        screens.append(screen);
        configuration["screens"] = screens;
        write_(configuration, native());
    }

private:
    // The offscreen platform hands out these two functions by name; each takes its native interface last.
    using Read = QJsonObject (*)(QPlatformNativeInterface*);
    using Write = void (*)(const QJsonObject&, QPlatformNativeInterface*);

    static QPlatformNativeInterface* native() { return QGuiApplication::platformNativeInterface(); }

    Read read_ = nullptr;
    Write write_ = nullptr;
    QJsonObject initial_;
};

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

/// The till on the first of two screens; the customer's window belongs on the second.
class TwoScreens : public CustomerWindowJourney<ScreenSecondDisplay::Mode::screen> {
protected:
    // The skip comes before Journey::SetUp, so nothing of the program is started where the screens
    // cannot be controlled.
    void SetUp() override
    {
        if (QGuiApplication::screens().size() < 2 || !screens.available())
            GTEST_SKIP() << "Runs on the offscreen platform, with VANTREL_TEST_SCREENS naming two screens";
        Journey::SetUp();
    }

    static QScreen* customerScreen() { return screenNamed("customer"); }

    QWidget& openAndSellOne()
    {
        office.openDrawer();
        openWindow();
        settle();
        return sellOne();
    }

    // As a member of the fixture it exists before SetUp, which asks it whether to skip, and goes
    // after TearDown, so the screens come back even when an assertion ends the test early.
    OffscreenScreens screens;
};

TEST_F(TwoScreens, TheWindowCoversTheSecondScreenAndLeavesTheTillInCharge)
{
    QWidget& search = openAndSellOne();
    ASSERT_TRUE(customerWindow());
    EXPECT_EQ(window().screen(), screenNamed("till"));
    EXPECT_EQ(customerWindow()->screen(), customerScreen());
    EXPECT_EQ(customerWindow()->geometry(), customerScreen()->geometry());
    EXPECT_TRUE(customerWindow()->isVisible());
    EXPECT_TRUE(customerWindow()->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Showing this window must not take the keyboard from the till; the checks of the active
    // window and the focus below depend on that.
    EXPECT_TRUE(customerWindow()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(customerWindow()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt leaves such a window out when it decides whether the last one has closed, so it cannot
    // keep the program running after the till's window is gone.
    EXPECT_FALSE(customerWindow()->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(QApplication::activeWindow(), &window());
    EXPECT_EQ(QApplication::focusWidget(), &search);
    ASSERT_TRUE(std::holds_alternative<CdCart>(customerWindow()->cubit().state()));
}

TEST_F(TwoScreens, UnpluggingTheCustomersScreenClosesTheWindowAndPluggingItInShowsTheCart)
{
    QWidget& search = openAndSellOne();
    // A QPointer turns null when its widget is deleted, which tells a closed window from one that
    // is merely hidden.
    const QPointer<QWidget> shown = customerWindow();
    ASSERT_TRUE(shown);

    // Qt moves what is left on a removed screen to the till's: the window must be out of sight before that.
    screens.unplug("customer");
    // Tested before settle(): the window must already be hidden when unplug returns, though its
    // deletion may come later.
    EXPECT_TRUE(!shown || !shown->isVisible());
    settle();
    EXPECT_FALSE(shown);
    EXPECT_EQ(facility->window(), nullptr);
    EXPECT_FALSE(attached());
    EXPECT_EQ(QApplication::activeWindow(), &window());

    // Nothing is sent while it is away; the cart goes on.
    pos::addProduct(sample::water);
    clock.advance(800ms);
    settle();
    EXPECT_EQ(facility->window(), nullptr);

    screens.plugBack("customer");
    settle();
    ASSERT_TRUE(customerWindow());
    EXPECT_EQ(customerWindow()->screen(), customerScreen());
    EXPECT_EQ(customerWindow()->geometry(), customerScreen()->geometry());
    EXPECT_EQ(QApplication::activeWindow(), &window());
    EXPECT_EQ(QApplication::focusWidget(), &search);
    // The new window starts idle and gets the cart after 800 ms: still idle at 799, filled 1 ms
    // later.
    EXPECT_TRUE(std::holds_alternative<CdIdle>(customerWindow()->cubit().state()));
    clock.advance(799ms);
    settle();
    EXPECT_TRUE(std::holds_alternative<CdIdle>(customerWindow()->cubit().state()));
    clock.advance(1ms);
    settle();
    ASSERT_TRUE(std::holds_alternative<CdCart>(customerWindow()->cubit().state()));
    // The shawarma sold before unplugging and the water added while the window was away: the whole
    // cart is sent, not just what is new.
    EXPECT_EQ(std::get<CdCart>(customerWindow()->cubit().state()).lines.size(), 2);
}

TEST_F(TwoScreens, AnotherScreenComingAndGoingLeavesTheWindowWhereItIs)
{
    openAndSellOne();
    customer_display::CustomerDisplayApp* const shown = customerWindow();
    ASSERT_TRUE(shown);

    screens.plug({{"name", "spare"},
                  {"x", 2646},
                  {"y", 0},
                  {"width", 800},
                  {"height", 600},
                  {"logicalDpi", 96},
                  {"logicalBaseDpi", 96},
                  {"dpr", 1}});
    settle();
    // Without this check the test would pass even if the spare screen had never arrived.
    ASSERT_TRUE(screenNamed("spare"));
    clock.advance(800ms);
    settle();
    screens.unplug("spare");
    settle();
    // The same pointer as before, so the window was not closed and opened again.
    EXPECT_EQ(customerWindow(), shown);
    EXPECT_EQ(shown->screen(), customerScreen());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(attached());
}

TEST_F(TwoScreens, TheWindowMakesWayWhenTheTillMovesOntoItsScreen)
{
    openAndSellOne();
    const QPointer<QWidget> shown = customerWindow();
    ASSERT_TRUE(shown && window().windowHandle());

    // Moves the till through its native window, which is why the handle is asserted first. The
    // customer's window must then hide at once and be gone after settling.
    window().windowHandle()->setScreen(customerScreen());
    EXPECT_TRUE(!shown || !shown->isVisible());
    settle();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(attached());
}

} // namespace
} // namespace vantrel::test
