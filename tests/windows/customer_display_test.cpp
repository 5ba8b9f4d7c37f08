/*
 * Checks the customer's window on real Windows windows, and that the system's own layers offer no
 * such display. The first test goes through `PlatformLayers::system`; the others build a
 * `ScreenSecondDisplay` themselves, give it its entry point and then show the window.
 * `expectCartShown` is shared by the window and the screen mode and needs a window that is already
 * open and still idle.
 */
#include "app/platform_layers.h"
#include "app/screen_second_display.h"
#include "features/customer_display/display_messages.h"
#include "features/customer_display/presentation/customer_display_app.h"
#include "support/async.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

// Windows ships without the customer's window; what the window itself does on Windows's own platform is checked here
// all the same, so that offering it there later starts from a window known to work.

namespace vantrel {
namespace {

using customer_display::CdCart;
using customer_display::CustomerDisplayApp;
namespace message = customer_display::test;

// Counts the visible windows only, since a closed or hidden one may remain among the application's
// top-level widgets.
int customerWindowsOpen()
{
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        open += dynamic_cast<CustomerDisplayApp*>(widget) && widget->isVisible() ? 1 : 0;
    return open;
}

TEST(CustomerDisplayOnWindows, TheProgramListsNoDisplayWhateverTheEnvironmentSays)
{
    // Each value is set before the layers are made, so every round builds them under that value.
    for (const char* mode : {"", "screen", "window", "offscreen"}) {
        qputenv("VANTREL_CUSTOMER_DISPLAY", mode);
        const PlatformLayers layers = PlatformLayers::system();
        EXPECT_TRUE(layers.secondDisplay->displays().isEmpty()) << mode;
        EXPECT_FALSE(layers.secondDisplay->showSecondaryWindow(1, "customer_display")) << mode;
        // Sending a cart with no window open must not open one either; settling first gives a
        // queued opening the chance to show up in the count.
        layers.secondDisplay->transferData(json::encode(message::cart(1)));
        test::settle();
        EXPECT_EQ(customerWindowsOpen(), 0) << mode;
    }
    // The variable belongs to the whole process and would otherwise reach the tests that run
    // later.
    qunsetenv("VANTREL_CUSTOMER_DISPLAY");
}

/// What the customer sees of a cart of three.
void expectCartShown(ScreenSecondDisplay& display)
{
    auto* window = dynamic_cast<CustomerDisplayApp*>(display.window());
    ASSERT_TRUE(window);
    // Taken before the cart is sent, as the picture that the later ones must differ from.
    const QImage idle = window->grab().toImage();
    display.transferData(json::encode(message::cart(3)));
    // The message is handled asynchronously, so its state is awaited before the lines are counted;
    // reading them sooner could find another alternative in the variant and throw.
    ASSERT_EVENTUALLY(std::holds_alternative<CdCart>(window->cubit().state()) && !window->cubit().isReading());
    test::settle();
    EXPECT_EQ(std::get<CdCart>(window->cubit().state()).lines.size(), 3);
    // A new language fades in over a few frames.
    EXPECT_TRUE(test::eventually([&] { return window->grab().toImage() != idle; }));
}

TEST(CustomerDisplayOnWindows, TheWindowModeOpensBesideTheTillAndShowsTheCart)
{
    QWidget till;
    till.setWindowTitle("Vantrel POS");
    till.resize(800, 600);
    till.show();
    till.activateWindow();
    ASSERT_EVENTUALLY(QApplication::activeWindow() == &till);

    ScreenSecondDisplay display{ScreenSecondDisplay::Mode::window};
    display.setEntry("customer_display", secondaryDisplayMain);
    EXPECT_EQ(display.displays(), (QList<int>{SecondDisplay::mainDisplay, 1}));
    ASSERT_TRUE(display.showSecondaryWindow(1, "customer_display"));
    // The pointer is tested first because the window may not exist yet when `showSecondaryWindow`
    // returns.
    ASSERT_EVENTUALLY(display.window() && display.window()->isVisible());
    EXPECT_EQ(display.window()->size(), QSize(1366, 768));
    EXPECT_EQ(display.window()->windowTitle(), "Customer Display");
    EXPECT_EQ(customerWindowsOpen(), 1);
    expectCartShown(display);

    // The pointer turns null only when the window is destroyed, so the wait below proves that
    // closing deletes it and does not merely hide it.
    const QPointer<QWidget> shown = display.window();
    shown->close();
    ASSERT_EVENTUALLY(!shown);
    EXPECT_EQ(customerWindowsOpen(), 0);
}

TEST(CustomerDisplayOnWindows, OnTwoMonitorsTheWindowCoversTheSecond)
{
    if (QGuiApplication::screens().size() < 2)
        GTEST_SKIP() << "Needs a second monitor";
    QWidget till;
    till.setWindowTitle("Vantrel POS");
    // Leaves 40 pixels free on each side of the primary screen, so the till lies wholly on that
    // monitor and `till.screen()` can be compared with the customer's.
    till.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(40, 40, -40, -40));
    till.show();
    ASSERT_EVENTUALLY(till.windowHandle() && till.windowHandle()->isExposed());

    ScreenSecondDisplay display{ScreenSecondDisplay::Mode::screen};
    display.setEntry("customer_display", secondaryDisplayMain);
    const QList<int> listed = display.displays();
    ASSERT_EQ(listed.size(), QGuiApplication::screens().size());
    // The second entry of the list, at index 1; the size check above makes sure that it exists.
    ASSERT_TRUE(display.showSecondaryWindow(listed.at(1), "customer_display"));
    ASSERT_EVENTUALLY(display.window() && display.window()->isVisible());
    QScreen* const second = display.window()->screen();
    EXPECT_NE(second, till.screen());
    // The full geometry, not the available one: the window must also cover a taskbar.
    EXPECT_EQ(display.window()->geometry(), second->geometry());
    expectCartShown(display);
}

} // namespace
} // namespace vantrel
