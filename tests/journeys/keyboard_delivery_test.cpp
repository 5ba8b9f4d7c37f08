#include "features/driver/domain/driver_repository.h"
#include "support/journey.h"
#include "support/reader.h"

#include <QApplication>

namespace vantrel::test {
namespace {

using testing::IsEmpty;

const QString updateRoute = "PUT /dashboard/orders/driver/*/update";

/// A driver who takes a delivery out and hands it over with the keyboard alone, in Arabic.
class KeyboardDelivery : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        setLanguage("ar");
    }

    /// A delivery order that the kitchen has finished, given to the sample driver: its number on the card.
    QString assigned()
    {
        const Json placed = office.placeOnlineOrder(
            {.status = "accepted", .progress = "finished", .assignedDriver = sample::driver, .announce = false});
        return "#" + QString::number(placed.at("orderId").get<int>());
    }

    /// Where the button that the arrows picked stands on the screen.
    static QRect pickedArea()
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        while (face && face->focusChild() && face->focusChild() != face)
            face = face->focusChild();
        return face ? face->rect() : QRect{};
    }

    std::vector<std::string> progressSent() const
    {
        std::vector<std::string> sent;
        for (const back_office::Request& request : office.requests(updateRoute))
            sent.push_back(request.json.value("progress", ""));
        return sent;
    }
};

TEST_F(KeyboardDelivery, SignInStartADeliveryReachCallAndDirectionsAndMarkItDeliveredWithKeysOnly)
{
    const QString number = assigned();
    openWindow(phoneWindow);
    waitForPage(Routes::login);
    typeText(sample::driver);
    press(Qt::Key_Return);
    typeText(sample::password);
    press(Qt::Key_Return);

    waitForPage(Routes::driver);
    waitUntil([] { return sl.get<driver::DriverRepository>().hasLoaded(); }, "the board");
    settle();
    expectFocusOnANamedControl("the board");
    // The bar, the cards, then the shell's destinations from the right.
    EXPECT_THAT(readingOrderProblems(), IsEmpty());
    const QStringList stops = tabStops();
    EXPECT_LT(stops.indexOf(said("orders")), stops.indexOf(said("profile")));

    tabTo(number);
    EXPECT_TRUE(focusedName().endsWith(said("startDelivering")));
    press(Qt::Key_Return);
    ASSERT_EVENTUALLY(progressSent() == std::vector<std::string>{"delivering"});
    settle();
    EXPECT_TRUE(focusedName().startsWith(number));
    EXPECT_TRUE(focusedName().endsWith(said("markDelivered")));

    // The first arrow picks the next step; towards the start of the line lie directions, the map and the call. In
    // Arabic the line starts at the right.
    press(Qt::Key_Left);
    EXPECT_EQ(focusedName(), actingOnName("markDelivered", number));
    QRect before = pickedArea();
    while (focusedName() != actingOnName("callCustomer", number)) {
        press(Qt::Key_Right);
        const QRect picked = pickedArea();
        ASSERT_NE(picked, before) << "the arrows stop before the call";
        // A button further on the same line lies to its right; one on a line above may lie anywhere.
        if (picked.top() == before.top())
            EXPECT_GT(picked.center().x(), before.center().x());
        else
            EXPECT_LT(picked.top(), before.top());
        before = picked;
    }
    press(Qt::Key_Return);
    ASSERT_FALSE(machine.launches.opened.isEmpty());
    EXPECT_EQ(machine.launches.opened.last().scheme(), "tel");

    while (focusedName() != actingOnName("getDirections", number)) {
        const QString was = focusedName();
        press(Qt::Key_Left);
        ASSERT_NE(focusedName(), was) << "the arrows stop before the directions";
    }
    press(Qt::Key_Space);
    EXPECT_EQ(machine.launches.opened.size(), 2);
    EXPECT_TRUE(machine.launches.opened.last().toString().contains("24.7004,46.6852"));
    EXPECT_EQ(progressSent().size(), 1);

    while (focusedName() != actingOnName("markDelivered", number)) {
        const QString was = focusedName();
        press(Qt::Key_Left);
        ASSERT_NE(focusedName(), was) << "the arrows stop before the next step";
    }
    press(Qt::Key_Return);
    waitFor("appDialog");
    expectFocusOnANamedControl("the confirmation");
    EXPECT_EQ(focusedName(), said("confirm"));
    press(Qt::Key_Return);
    ASSERT_EVENTUALLY((progressSent() == std::vector<std::string>{"delivering", "delivered"}));
    waitUntil([] { return sl.get<driver::DriverRepository>().orders().isEmpty(); }, "the order off the board");
    settle();
    expectFocusOnANamedControl("the board once the order is delivered");
}

} // namespace
} // namespace vantrel::test
