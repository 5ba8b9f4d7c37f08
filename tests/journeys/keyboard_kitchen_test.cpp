#include "features/kitchen/domain/kitchen_repository.h"
#include "support/journey.h"
#include "support/kitchen_driver.h"
#include "support/reader.h"

namespace vantrel::test {
namespace {

using testing::IsEmpty;

/// A chef who runs the kitchen board with the keyboard alone, in Arabic.
class KeyboardKitchen : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        setLanguage("ar");
    }

    /// An online order that the restaurant accepted: its number and its id.
    std::pair<QString, QString> accepted()
    {
        const Json placed = office.placeOnlineOrder({.status = "accepted"});
        return {"#" + QString::number(placed.at("orderId").get<int>()),
                QString::fromStdString(placed.at("_id").get<std::string>())};
    }

    /// The change sent last: the order it moves on, and to where.
    std::pair<QString, std::string> lastChange() const
    {
        const back_office::Request& sent = office.lastRequest(kitchen_board::update);
        return {sent.path.section('/', 4, 4), sent.json.value("progress", "")};
    }
};

TEST_F(KeyboardKitchen, SignInAndMoveAnOrderThroughItsStagesToDoneWithKeysOnly)
{
    const auto [olderNumber, olderId] = accepted();
    const auto [newerNumber, newerId] = accepted();
    openWindow();
    waitForPage(Routes::login);
    typeText(sample::chef);
    press(Qt::Key_Return);
    typeText(sample::password);
    press(Qt::Key_Return);

    waitForPage(Routes::kitchen);
    waitUntil([] { return !sl.get<kitchen::KitchenRepository>().isLoading(); }, "the board");
    settle();
    expectFocusOnANamedControl("the board");
    // Right to left: the bar's title side first, then the lanes from the new one, then the cards.
    EXPECT_THAT(readingOrderProblems(), IsEmpty());
    const QStringList stops = tabStops();
    EXPECT_EQ(stops.last(), said("kitchenHistory"));
    EXPECT_LT(stops.indexOf(said("refresh")), stops.indexOf(said("moreOptions")));
    const auto laneAt = [&](const char* key) {
        return std::ranges::find_if(stops, [&](const QString& stop) { return stop.startsWith(said(key) + "،"); }) -
               stops.begin();
    };
    EXPECT_LT(stops.indexOf(said("moreOptions")), laneAt("newOrders"));
    EXPECT_LT(laneAt("newOrders"), laneAt("preparing"));
    EXPECT_LT(laneAt("preparing"), laneAt("finished"));

    // The newest order comes first; in a grid read right to left the older one is to its left, and Enter starts it.
    tabTo(newerNumber);
    press(Qt::Key_Left);
    EXPECT_TRUE(focusedName().startsWith(olderNumber));
    EXPECT_TRUE(focusedName().endsWith(said("startPreparing")));
    press(Qt::Key_Return);
    kitchen_board::waitForChanges(office, 1);
    EXPECT_EQ(lastChange(), std::pair(olderId, std::string{"preparing"}));
    expectFocusOnANamedControl("the new lane after a change");

    tabTo(said("preparing") + "،");
    press(Qt::Key_Space);
    tabTo(olderNumber);
    EXPECT_TRUE(focusedName().endsWith(said("markReady")));
    press(Qt::Key_Space);
    kitchen_board::waitForChanges(office, 2);
    EXPECT_EQ(lastChange(), std::pair(olderId, std::string{"finished"}));
    // The lane's last card left with the focus on it: the focus is where a new screen puts it.
    expectFocusOnANamedControl("the emptied lane");

    tabTo(said("finished") + "،");
    press(Qt::Key_Return);
    tabTo(olderNumber);
    EXPECT_TRUE(focusedName().endsWith(said("clearBoard")));
    press(Qt::Key_Return);
    waitUntil(
        [&] {
            return std::ranges::none_of(sl.get<kitchen::KitchenRepository>().orders(),
                                        [&](const orders::OrderModel& order) { return order.id == olderId; });
        },
        "the order cleared");
    settle();
    expectFocusOnANamedControl("the board once the order is done");
    EXPECT_EQ(office.count(kitchen_board::update), 2);

    // The other order waits where it was.
    tabTo(said("newOrders") + "،");
    press(Qt::Key_Space);
    tabTo(newerNumber);
    EXPECT_TRUE(focusedName().endsWith(said("startPreparing")));
}

} // namespace
} // namespace vantrel::test
