#include "app/customer_window_journey.h"

#include <QApplication>

namespace vantrel::test {
namespace {

using customer_display::CdCart;
using customer_display::CustomerDisplayApp;

/// A till with one screen, where the customer's window opens as a window of its own beside the till.
class CustomerWindowMode : public CustomerWindowJourney<ScreenSecondDisplay::Mode::window> {
protected:
    static int customerWindowsOpen()
    {
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            open += dynamic_cast<CustomerDisplayApp*>(widget) ? 1 : 0;
        return open;
    }
};

TEST_F(CustomerWindowMode, OpensAsDisplayOneOnTheTillsScreenAndLeavesTheTillInCharge)
{
    office.openDrawer();
    openWindow();
    settle();
    EXPECT_EQ(facility->displays(), (QList<int>{SecondDisplay::mainDisplay, 1}));
    ASSERT_TRUE(customerWindow());
    EXPECT_TRUE(customerWindow()->isVisible());
    EXPECT_EQ(customerWindow()->size(), QSize(1366, 768));
    EXPECT_EQ(customerWindow()->screen(), window().screen());
    EXPECT_FALSE(customerWindow()->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(QApplication::activeWindow(), &window());

    QWidget& search = sellOne();
    ASSERT_TRUE(std::holds_alternative<CdCart>(customerWindow()->cubit().state()));
    EXPECT_EQ(std::get<CdCart>(customerWindow()->cubit().state()).lines.size(), 1);
    EXPECT_EQ(QApplication::activeWindow(), &window());
    EXPECT_EQ(QApplication::focusWidget(), &search);

    // One window at most; the main display and other routes are no place for it.
    CustomerDisplayApp* const shown = customerWindow();
    EXPECT_TRUE(facility->showSecondaryWindow(1, "customer_display"));
    EXPECT_EQ(customerWindow(), shown);
    EXPECT_EQ(customerWindowsOpen(), 1);
    EXPECT_FALSE(facility->showSecondaryWindow(SecondDisplay::mainDisplay, "customer_display"));
    EXPECT_FALSE(facility->showSecondaryWindow(1, "kitchen_display"));
    EXPECT_EQ(QApplication::focusWidget(), &search);
}

TEST_F(CustomerWindowMode, ClosingTheWindowIsTheDisplayGoingAway)
{
    office.openDrawer();
    openWindow();
    sellOne();
    const QPointer<QWidget> shown = customerWindow();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(attached());

    shown->close();
    settle();
    EXPECT_FALSE(shown);
    EXPECT_EQ(facility->window(), nullptr);
    EXPECT_FALSE(attached());

    // The till sells on with nothing listening, and a sale's thanks go nowhere.
    pos::addProduct(sample::water);
    sl.get<customer_display::CustomerDisplayService>().notifyPaymentSuccess();
    clock.advance(4s);
    settle();
    EXPECT_EQ(customerWindowsOpen(), 0);
    EXPECT_TRUE(window().isVisible());
}

} // namespace
} // namespace vantrel::test
