#include "features/tables/domain/tables_repository.h"
#include "support/journey.h"
#include "support/reader.h"

namespace vantrel::test {
namespace {

constexpr auto makeOrder = "POST /dashboard/cashier/make-order";
constexpr auto payBill = "POST /dashboard/cashier/grouped-orders/*/pay";

/// A waiter who serves a table with the keyboard alone, in Arabic.
class KeyboardTables : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        setLanguage("ar");
    }

    /// Presses Tab until the focus is on the control whose name starts with `name`; fails after one round.
    static void tabTo(const QString& name)
    {
        const qsizetype round = tabStops().size() + 1;
        for (qsizetype i = 0; i < round && !focusedName().startsWith(name); ++i)
            press(Qt::Key_Tab);
        ASSERT_TRUE(focusedName().startsWith(name)) << "no Tab reaches " << name.toStdString();
    }

    /// Presses the arrow until the focus is on the item whose name starts with `name`.
    static void arrowTo(Qt::Key arrow, const QString& name)
    {
        for (int i = 0; i < 20 && !focusedName().startsWith(name); ++i)
            press(arrow);
        ASSERT_TRUE(focusedName().startsWith(name)) << "no arrow reaches " << name.toStdString();
    }

    static void waitForTheTables()
    {
        const auto& tables = sl.get<tables::TablesRepository>();
        waitUntil([&tables] { return !tables.isLoading() && !tables.isActing(); }, "the floors");
        settle();
    }

    static void expectFocusOnANamedControl(const char* where)
    {
        SCOPED_TRACE(where);
        EXPECT_THAT(focusProblems(), testing::IsEmpty());
    }
};

TEST_F(KeyboardTables, SeatATableSendARoundAndPayTheBillWithKeysOnly)
{
    office.openDrawer();
    office.addSampleTables();
    openWindow();
    waitForPage(Routes::login);
    typeText(sample::waiter);
    press(Qt::Key_Return);
    typeText(sample::password);
    press(Qt::Key_Return);
    waitForPage(Routes::pos);

    tabTo(said("tables"));
    press(Qt::Key_Return);
    waitForPage(Routes::tables);
    waitForTheTables();
    expectFocusOnANamedControl("the floor plan");
    // In Arabic the first table is on the right; Tab goes from it to the next on its left, through each card's
    // switch and, on a taken table, its cancel.
    EXPECT_GT(find("table_table-1-1")->mapTo(&window(), QPoint{}).x(),
              find("table_table-1-2")->mapTo(&window(), QPoint{}).x());
    const QStringList stops = tabStops();
    const auto at = [&stops](const QString& name) { return stops.indexOf(name); };
    EXPECT_LT(at(said("refresh")), at(said("floor") + " 1"));
    EXPECT_LT(at(said("floor") + " 1"), at("طاولة 1 متاحة"));
    EXPECT_LT(at("طاولة 1 متاحة"), at("طاولة 2 متاحة"));
    const qsizetype seated =
        std::ranges::find_if(stops, [](const QString& s) { return s.startsWith("طاولة 6,"); }) - stops.begin();
    EXPECT_EQ(stops.mid(seated + 1, 2), (QStringList{"طاولة 6 متاحة", "إلغاء طاولة 6"}));

    // The switch seats a free table; the cancel of a taken one tells a waiter that it is not theirs to do.
    tabTo("طاولة 4 متاحة");
    press(Qt::Key_Space);
    ASSERT_EVENTUALLY(office.state().table("table-1-4").occupied);
    waitForTheTables();
    EXPECT_FALSE(heard("طاولة 4 متاحة")->state().checked);
    tabTo("إلغاء طاولة 6");
    press(Qt::Key_Space);
    EXPECT_EQ(toastText(), said("noPermissionToChangeStatus"));

    tabTo("طاولة 4,");
    press(Qt::Key_Return);
    waitFor("tableSessionScreen");
    settle();
    expectFocusOnANamedControl("the table's screen");
    EXPECT_EQ(focusedName(), said("back")) << "the first control, on the right";

    // Two dishes from the grid: arrows move along its row, Enter and Space add.
    tabTo("حمص بالطحينة");
    press(Qt::Key_Return);
    arrowTo(Qt::Key_Left, "متبل باذنجان");
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    tabTo(said("addToOrder"));
    press(Qt::Key_Return);
    waitUntil([] { return toastText() == said("orderAddedToTable"); }, "the round's notice");
    expectFocusOnANamedControl("the table's screen after the round");
    ASSERT_EQ(office.requests(makeOrder).size(), 1);
    const Json round = office.lastRequest(makeOrder).json;
    ASSERT_EQ(round["items"].size(), 2);
    EXPECT_EQ(round["items"][0]["productId"], sample::hummus);
    EXPECT_EQ(round["items"][1]["quantity"], 2);

    tabTo(said("payTotal"));
    press(Qt::Key_Return);
    waitFor("payTableDialog");
    settle();
    expectFocusOnANamedControl("the pay dialog");
    tabTo(said("cashPaid"));
    typeText("100");
    tabTo(said("payTotal"));
    press(Qt::Key_Return);
    waitUntilGone("payTableDialog");
    waitUntilGone("tableSessionScreen");
    waitForTheTables();
    expectFocusOnANamedControl("the floor plan after the payment");
    EXPECT_TRUE(focusedName().startsWith("طاولة 4,")) << "back on the card it opened";
    EXPECT_EQ(office.lastRequest(payBill).json["paymentData"]["type"], "cash");
    ASSERT_EVENTUALLY(!office.state().table("table-1-4").occupied);
}

} // namespace
} // namespace vantrel::test
