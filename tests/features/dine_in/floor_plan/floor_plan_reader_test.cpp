#include "features/tables/domain/tables_repository.h"
#include "shared/navigation/navigator.h"
#include "support/journey.h"
#include "support/reader.h"

namespace vantrel::dine_in {
namespace {

using namespace test;
using testing::IsEmpty;

class FloorPlanReader : public Journey {
protected:
    void openPlan(QSize size = desktopWindow)
    {
        office.addSampleTables();
        openWindow(size);
        signInAs(sample::cashier);
        rootNavigatorKey->pushNamed(Routes::tables);
        waitForPage(Routes::tables);
        waitForTheTables();
    }

    static void waitForTheTables()
    {
        const auto& tables = sl.get<tables::TablesRepository>();
        waitUntil([&tables] { return !tables.isLoading() && !tables.isActing(); }, "the floors");
        settle();
    }

    /// Whether the control a reader hears by this name is on or selected; fails when there is none.
    static bool isOn(const QString& name)
    {
        const QAccessibleInterface* face = heard(name);
        if (!face)
            ADD_FAILURE() << "nothing is called " << name.toStdString();
        return face && face->state().checked;
    }
};

TEST_F(FloorPlanReader, TheFloorsFiltersAndCardsAreReadAsTheyAct)
{
    openPlan();
    expectReadWell("the floor plan");

    // The floors are one choice; the counts are a second, where a press on the active one shows every table again.
    const QAccessibleInterface* ground = readerOf(QString{"floor_"} + sample::groundFloor);
    EXPECT_TRUE(ground->state().checkable);
    EXPECT_TRUE(ground->state().checked);
    EXPECT_THAT(choiceActionProblems(), IsEmpty());
    pressHeard("5 Occupied");
    EXPECT_TRUE(isOn("5 Occupied"));
    EXPECT_FALSE(heard("Table 1 available")) << "a free table is filtered out";
    pressHeard("5 Occupied");
    EXPECT_FALSE(isOn("5 Occupied"));
    ASSERT_TRUE(heard("Table 1 available"));
    EXPECT_FALSE(readerOf("statTables")->state().checkable) << "the count of all tables filters nothing";

    // Each card's switch says what it switches and is on while its table is free; each cancel names its table.
    EXPECT_TRUE(isOn("Table 1 available"));
    EXPECT_FALSE(isOn("Table 6 available"));
    EXPECT_TRUE(heard("Cancel Table 6"));
    EXPECT_TRUE(heard("Cancel Table 9")) << "also without a bill";
    EXPECT_FALSE(heard("Cancel Table 1"));

    // A reader's press is the tap: the switch asks before it frees the table, in a dialog that hides the plan.
    pressHeard("Table 9 available");
    waitFor("appDialog");
    expectReadWell("the free confirmation");
    EXPECT_FALSE(heard("Cancel Table 6"));
    tap("dialogConfirm");
    ASSERT_EVENTUALLY(!office.state().table(sample::seatedNoBillTable).occupied);
    waitForTheTables();
    EXPECT_TRUE(isOn("Table 9 available"));
    expectReadWell("the plan after the table was freed");

    pressHeard("Cancel Table 6");
    waitFor("appDialog");
    expectReadWell("the cancel confirmation");
    EXPECT_FALSE(heard("Table 1 available"));
    tap("dialogCancel");
    waitUntilGone("appDialog");
    expectReadWell("the plan after the confirmation was declined");
}

TEST_F(FloorPlanReader, OnAPhoneTheFloorsAreSegmentsAndTheSwitchIsOnWhileTaken)
{
    setLanguage("ar");
    openPlan(phoneWindow);
    expectReadWell("the phone's floor plan");
    EXPECT_THAT(choiceActionProblems(), IsEmpty());
    EXPECT_TRUE(readerOf(QString{"floor_"} + sample::groundFloor)->state().checked);
    EXPECT_FALSE(readerOf(QString{"floor_"} + sample::upperFloor)->state().checked);

    EXPECT_TRUE(isOn("طاولة 6 مشغولة"));
    EXPECT_FALSE(isOn("طاولة 1 مشغولة"));
    EXPECT_TRUE(heard("إلغاء طاولة 6"));

    // Pressing the upper floor's segment shows its tables, as a tap does.
    pressHeard(vantrel::tr("floor")() + " 2");
    waitForTheTables();
    EXPECT_TRUE(readerOf(QString{"floor_"} + sample::upperFloor)->state().checked);
    EXPECT_TRUE(isOn("طاولة 2 مشغولة"));
    EXPECT_FALSE(isOn("طاولة 6 مشغولة"));
    expectReadWell("the upper floor");
}

} // namespace
} // namespace vantrel::dine_in
