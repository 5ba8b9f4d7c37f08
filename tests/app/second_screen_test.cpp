#include "app/platform_layers.h"
#include "app/screen_second_display.h"
#include "features/customer_display/domain/customer_display_service.h"
#include "features/customer_display/presentation/customer_display_app.h"
#include "support/journey.h"
#include "support/pos_driver.h"

#include <QApplication>
#include <QScreen>

namespace vantrel::test {
namespace {

using customer_display::CdCart;
using customer_display::CustomerDisplayApp;

/// The till on the first of two screens; the customer's window belongs on the second.
class TwoScreens : public Journey {
protected:
    void SetUp() override
    {
        if (QGuiApplication::screens().size() < 2)
            GTEST_SKIP() << "Runs with VANTREL_TEST_SCREENS naming two screens";
        Journey::SetUp();
    }

    void adjustPlatform(PlatformLayers& platform) override
    {
        auto display = std::make_unique<ScreenSecondDisplay>(ScreenSecondDisplay::Mode::screen);
        display->setEntry("customer_display", secondaryDisplayMain);
        facility = display.get();
        platform.secondDisplay = std::move(display);
    }

    CustomerDisplayApp* customerWindow() const { return dynamic_cast<CustomerDisplayApp*>(facility->window()); }

    /// The screen the till is not on.
    QScreen* second()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        return screens.at(0) == window().screen() ? screens.at(1) : screens.at(0);
    }

    ScreenSecondDisplay* facility = nullptr;
};

TEST_F(TwoScreens, TheWindowCoversTheSecondScreenAndLeavesTheTillInCharge)
{
    office.openDrawer();
    openWindow();
    settle();
    ASSERT_TRUE(customerWindow());
    EXPECT_EQ(customerWindow()->geometry(), second()->geometry());
    EXPECT_EQ(customerWindow()->screen(), second());
    EXPECT_TRUE(customerWindow()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &window());
    EXPECT_FALSE(customerWindow()->testAttribute(Qt::WA_QuitOnClose));

    signInAs(sample::cashier);
    waitForPage(Routes::pos);
    QWidget& search = waitFor("search");
    search.setFocus();
    settle();
    pos::addProduct(sample::shawarma);
    clock.advance(800ms);
    settle();
    ASSERT_TRUE(std::holds_alternative<CdCart>(customerWindow()->cubit().state()));

    // The screen goes: the window closes and nothing more is sent.
    Q_EMIT qApp->screenRemoved(second());
    settle();
    EXPECT_EQ(facility->window(), nullptr);
    EXPECT_FALSE(sl.get<customer_display::CustomerDisplayService>().isAttached());

    // It comes back: 800 ms later it shows the cart of that moment.
    Q_EMIT qApp->screenAdded(second());
    settle();
    ASSERT_TRUE(customerWindow());
    EXPECT_EQ(customerWindow()->geometry(), second()->geometry());
    EXPECT_EQ(QApplication::activeWindow(), &window());
    EXPECT_EQ(QApplication::focusWidget(), &search);
    EXPECT_TRUE(std::holds_alternative<customer_display::CdIdle>(customerWindow()->cubit().state()));
    clock.advance(800ms);
    settle();
    ASSERT_TRUE(std::holds_alternative<CdCart>(customerWindow()->cubit().state()));
    EXPECT_EQ(std::get<CdCart>(customerWindow()->cubit().state()).lines.size(), 1);
}

} // namespace
} // namespace vantrel::test
