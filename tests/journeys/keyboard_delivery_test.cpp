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

    /// Presses Tab until the focus is on the control whose name starts with `name`; fails after one round.
    static void tabTo(const QString& name)
    {
        const qsizetype round = tabStops().size() + 1;
        for (qsizetype i = 0; i < round && !focusedName().startsWith(name); ++i)
            press(Qt::Key_Tab);
        ASSERT_TRUE(focusedName().startsWith(name)) << "no Tab reaches " << name.toStdString();
    }

    static void expectFocusOnANamedControl(const char* where)
    {
        SCOPED_TRACE(where);
        EXPECT_THAT(focusProblems(), IsEmpty());
    }

    /// The card's button `key` as a reader hears it on the card `number`.
    static QString button(const char* key, const QString& number)
    {
        return said("actingOn").replace("{action}", said(key)).replace("{subject}", number);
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
    EXPECT_EQ(focusedName(), button("markDelivered", number));
    QRect before = pickedArea();
    while (focusedName() != button("callCustomer", number)) {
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

    while (focusedName() != button("getDirections", number)) {
        const QString was = focusedName();
        press(Qt::Key_Left);
        ASSERT_NE(focusedName(), was) << "the arrows stop before the directions";
    }
    press(Qt::Key_Space);
    EXPECT_EQ(machine.launches.opened.size(), 2);
    EXPECT_TRUE(machine.launches.opened.last().toString().contains("24.7004,46.6852"));
    EXPECT_EQ(progressSent().size(), 1);

    while (focusedName() != button("markDelivered", number)) {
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
