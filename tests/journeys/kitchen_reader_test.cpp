#include "core/settings/app_settings_repository.h"
#include "features/kitchen/domain/kitchen_repository.h"
#include "shared/navigation/navigator.h"
#include "support/journey.h"
#include "support/kitchen_driver.h"
#include "support/reader.h"

namespace vantrel::test {
namespace {

using testing::IsEmpty;

class KitchenReader : public Journey, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        setLanguage(GetParam());
    }

    /// An accepted online order at `progress`: its number as its card shows it.
    QString placed(std::string progress = {})
    {
        const Json order = office.placeOnlineOrder({.status = "accepted", .progress = std::move(progress)});
        return "#" + QString::number(order.at("orderId").get<int>());
    }

    void openBoard(const char* user = sample::chef)
    {
        openWindow();
        signInAs(user);
        if (user != std::string{sample::chef})
            rootNavigatorKey->pushNamed(Routes::kitchen);
        waitForPage(Routes::kitchen);
        waitUntil([] { return !sl.get<kitchen::KitchenRepository>().isLoading(); }, "the board");
        settle();
    }

    /// The lane's tab as a reader hears it, with how many orders it holds.
    static QString lane(const char* key, int count)
    {
        return said("kitchenLaneTab").replace("{lane}", said(key)).replace("{count}", QString::number(count));
    }

    /// The card of `number` as a list item, whose own action is what Enter on it does.
    static QAccessibleInterface* card(const QString& number)
    {
        QAccessibleInterface* found = nullptr;
        const std::function<void(QAccessibleInterface*)> look = [&](QAccessibleInterface* face) {
            if (!face || found || face->state().invisible)
                return;
            const QString name = face->text(QAccessible::Name);
            if (face->role() == QAccessible::ListItem &&
                (name.startsWith(number + ",") || name.startsWith(number + "،")))
                found = face;
            for (int i = 0; i < face->childCount(); ++i)
                look(face->child(i));
        };
        look(QAccessible::queryAccessibleInterface(&window()));
        return found;
    }
};

TEST_P(KitchenReader, TheBoardsLanesCardsSettingsAndHistoryAreReadAsTheyAct)
{
    const QString fresh = placed();
    const QString cooking = placed("preparing");
    const QString done = placed("finished");
    openBoard();
    expectReadWell("the board");
    EXPECT_THAT(choiceActionProblems(), IsEmpty());

    // Each lane is a choice of one group, with what it holds; each card's button says what it does to which order.
    const QAccessibleInterface* open = heard(lane("newOrders", 1));
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->state().checked);
    EXPECT_FALSE(heard(lane("preparing", 1))->state().checked);
    ASSERT_TRUE(heard(actingOnName("startPreparing", fresh)));

    pressHeard(lane("preparing", 1));
    expectReadWell("the preparing lane");
    EXPECT_TRUE(heard(lane("preparing", 1))->state().checked);
    EXPECT_FALSE(heard(actingOnName("startPreparing", fresh)));
    pressHeard(actingOnName("markReady", cooking));
    kitchen_board::waitForChanges(office, 1);
    EXPECT_EQ(office.lastRequest(kitchen_board::update).json["progress"], "finished");

    // The card's own action is what Enter on it does: its stage's step.
    pressHeard(lane("finished", 2));
    expectReadWell("the ready lane");
    ASSERT_TRUE(heard(actingOnName("clearBoard", done)));
    QAccessibleInterface* item = card(done);
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->actionInterface());
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_FALSE(card(done));
    EXPECT_TRUE(card(cooking));
    EXPECT_EQ(office.count(kitchen_board::update), 1);

    // The settings are a dialog, its choices grouped by what they set; the board behind it is out of reach.
    tap("kitchenMenu");
    expectReadWell("the menu");
    tap("menu_settings");
    waitFor("kitchenSettingsSheet");
    expectReadWell("the settings");
    EXPECT_THAT(choiceActionProblems(), IsEmpty());
    EXPECT_EQ(dialogNameAround(said("layoutGrid")), said("kitchenSettings"));
    // A tile's title is heard once, as the name of its choices or its switch, with its hint.
    for (const char* title : {"kitchenLayout", "lateThreshold", "newOrderSound", "darkMode"}) {
        const QAccessibleInterface* control = heard(said(title));
        ASSERT_TRUE(control) << title;
        EXPECT_NE(control->role(), QAccessible::StaticText) << title;
    }
    EXPECT_EQ(heard(said("kitchenLayout"))->text(QAccessible::Description), said("kitchenLayoutHint"));
    EXPECT_FALSE(heard(actingOnName("clearBoard", cooking)));
    press(Qt::Key_Escape);
    waitUntilGone("kitchenSettingsSheet");
    expectReadWell("the board after the settings");

    // Side by side, each lane is a list named as its lane.
    await(sl.get<AppSettingsRepository>().setKitchenLayout("columns"));
    expectReadWell("the lanes side by side");
    for (const auto& [path, key] :
         {std::pair{"lane_0/cards_0", "newOrders"}, std::pair{"lane_2/cards_2", "finished"}}) {
        const QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&waitFor(path));
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->text(QAccessible::Name), said(key));
    }
    EXPECT_TRUE(heard(actingOnName("startPreparing", fresh)));
    EXPECT_TRUE(heard(actingOnName("clearBoard", cooking)));

    for (const std::string& id : {std::string{"order-1"}, std::string{"order-2"}})
        office.state().order(id)["progress"] = "received";
    tap("history");
    waitFor("historyList");
    waitUntil([] { return !listRowIds("historyList").filter("order_").isEmpty(); }, "the history's orders");
    expectReadWell("the history");
}

TEST_P(KitchenReader, AManagersStepIsAskedInADialogThatHidesTheBoard)
{
    const QString fresh = placed();
    office.openDrawer(sample::owner);
    openBoard(sample::owner);
    expectReadWell("the managers' board");
    pressHeard(actingOnName("startPreparing", fresh));
    waitFor("appDialog");
    expectReadWell("the question");
    EXPECT_EQ(dialogNameAround(said("continueAction")), said("chefOnlyActionTitle"));
    EXPECT_FALSE(heard(actingOnName("startPreparing", fresh)));
    press(Qt::Key_Escape);
    waitUntilGone("appDialog");
    expectReadWell("the board after the question");
    EXPECT_EQ(office.count(kitchen_board::update), 0);
}

INSTANTIATE_TEST_SUITE_P(Kitchen, KitchenReader, testing::Values("ar", "en"),
                         [](const auto& info) { return std::string{info.param}; });

} // namespace
} // namespace vantrel::test
