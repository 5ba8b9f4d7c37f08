#include "features/driver/domain/driver_repository.h"
#include "support/journey.h"
#include "support/reader.h"

namespace vantrel::test {
namespace {

using testing::IsEmpty;

const QString updateRoute = "PUT /dashboard/orders/driver/*/update";

/// The first list item whose name starts with `start`, as a reader finds it.
QAccessibleInterface* itemStarting(const QString& start)
{
    QAccessibleInterface* found = nullptr;
    const std::function<void(QAccessibleInterface*)> look = [&](QAccessibleInterface* face) {
        if (!face || found || face->state().invisible)
            return;
        if (face->role() == QAccessible::ListItem && face->text(QAccessible::Name).startsWith(start))
            found = face;
        for (int i = 0; i < face->childCount(); ++i)
            look(face->child(i));
    };
    look(QAccessible::queryAccessibleInterface(&window()));
    return found;
}

/// A reader's "activate" on a list item: what Enter on it does.
void activate(QAccessibleInterface* item)
{
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->actionInterface());
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
}

class DriverReader : public Journey, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        setLanguage(GetParam());
    }

    /// A delivery order of the sample driver at `progress`: its number as its card shows it.
    QString assigned(std::string progress)
    {
        const Json placed = office.placeOnlineOrder({.status = "accepted",
                                                     .progress = std::move(progress),
                                                     .assignedDriver = sample::driver,
                                                     .announce = false});
        return "#" + QString::number(placed.at("orderId").get<int>());
    }

    std::vector<std::string> progressSent() const
    {
        std::vector<std::string> sent;
        for (const back_office::Request& request : office.requests(updateRoute))
            sent.push_back(request.json.value("progress", ""));
        return sent;
    }
};

TEST_P(DriverReader, TheBoardTheBillTheRecordsTheMapAndTheProfileAreReadAsTheyAct)
{
    const QString waiting = assigned("finished");
    const QString out = assigned("delivering");
    const QString handed = assigned("delivered");
    openWindow(phoneWindow);
    signInAs(sample::driver);
    waitForPage(Routes::driver);
    waitUntil([] { return sl.get<driver::DriverRepository>().hasLoaded(); }, "the board");
    expectReadWell("the board");
    EXPECT_THAT(choiceActionProblems(), IsEmpty());

    // An order waiting offers its start, one out for delivery its hand-over; each button says which order it acts on.
    EXPECT_TRUE(heard(actingOnName("startDelivering", waiting)));
    EXPECT_FALSE(heard(actingOnName("markDelivered", waiting)));
    EXPECT_TRUE(heard(actingOnName("markDelivered", out)));
    EXPECT_TRUE(heard(actingOnName("callCustomer", out)));
    EXPECT_FALSE(heard(handed));

    // A card's own action is what Enter on it does: its next step.
    activate(itemStarting(waiting + " "));
    ASSERT_EVENTUALLY(progressSent() == std::vector<std::string>{"delivering"});
    waitUntil([&] { return heard(actingOnName("markDelivered", waiting)) != nullptr; }, "the delivery under way");
    expectReadWell("the board with both out for delivery");

    // The bill is a dialog named as its title, and the board behind it is out of reach.
    pressHeard(actingOnName("details", out));
    waitFor("invoiceScroll");
    expectReadWell("the bill");
    EXPECT_EQ(dialogNameAround(said("orderDetails") + " " + out), said("orderDetails") + " " + out);
    EXPECT_FALSE(heard(actingOnName("details", out)));
    press(Qt::Key_Escape);
    waitUntilGone("invoiceScroll");
    expectReadWell("the board after the bill");

    pressHeard(said("records"));
    waitUntil([&] { return itemStarting(said("orderNumber") + " " + handed) != nullptr; }, "the delivered order");
    expectReadWell("the records");
    activate(itemStarting(said("orderNumber") + " " + handed));
    waitFor("invoiceScroll");
    expectReadWell("the bill of a delivered order");
    press(Qt::Key_Escape);
    waitUntilGone("invoiceScroll");

    pressHeard(said("mapView"));
    expectReadWell("the map");

    pressHeard(said("profile"));
    expectReadWell("the profile");
    const QString language = said("labelAndValue")
                                 .replace("{label}", said("language"))
                                 .replace("{value}", GetParam() == std::string{"ar"} ? "العربية" : "English");
    EXPECT_TRUE(heard(language));
    // The switch says what it sets once; the avatar's letter is not read before the name.
    const QAccessibleInterface* sound = heard(said("driverAlertSound"));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->role(), QAccessible::CheckBox);
    EXPECT_EQ(sound->text(QAccessible::Description), said("driverAlertSoundHint"));
    EXPECT_FALSE(heard(said("driverAlertSoundHint")));
    EXPECT_FALSE(heard(QString{textOf("driverName").at(0)}));
    pressHeard(said("logout"));
    waitFor("appDialog");
    expectReadWell("the sign-out question");
    EXPECT_EQ(dialogNameAround(said("cancel")), said("logout"));
    press(Qt::Key_Escape);
    waitUntilGone("appDialog");
    expectReadWell("the profile after the question");
    EXPECT_EQ(progressSent().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Driver, DriverReader, testing::Values("ar", "en"),
                         [](const auto& info) { return std::string{info.param}; });

} // namespace
} // namespace vantrel::test
