#include "features/order_history/domain/orders_repository.h"
#include "shared/navigation/navigator.h"
#include "support/journey.h"
#include "support/online_driver.h"
#include "support/reader.h"
#include "support/settings_driver.h"
#include "support/shell_driver.h"

namespace vantrel::test {
namespace {

using testing::IsEmpty;

class BackOfficeReader : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        setLanguage("ar");
        clock.setNow({QDate{2026, 12, 13}, QTime{15, 0}});
        office.addSampleDay();
        office.openDrawer(sample::owner);
    }

    void signIn()
    {
        navigation::skipOnboarding();
        openWindow();
        signInAs(sample::owner);
        waitForPage(Routes::pos);
    }

    /// Tabs on until the focus is on `name`, as someone at the keyboard does, going round once at most.
    static void tabTo(const QString& name)
    {
        for (int step = 0; step < 80 && focusedName() != name; ++step) {
            press(Qt::Key_Tab);
            settle();
        }
        ASSERT_EQ(focusedName(), name) << tabStops().join(" | ").toStdString();
    }

    static void expectReadable(const char* where)
    {
        EXPECT_THAT(readerProblems(), IsEmpty()) << where;
        EXPECT_THAT(choiceActionProblems(), IsEmpty()) << where;
        EXPECT_THAT(focusProblems(), IsEmpty()) << where;
    }
};

TEST_F(BackOfficeReader, History)
{
    signIn();
    rootNavigatorKey->pushNamed(Routes::orders);
    waitFor("ordersScreen");
    waitUntil([] { return !sl.get<order_history::OrdersRepository>().history().isLoading; }, "the history");
    settle();
    expectReadable("history");
}

TEST_F(BackOfficeReader, Reports)
{
    signIn();
    navigation::goTo("reports");
    waitForPage(Routes::reports);
    waitFor("report_financial");
    expectReadable("reports");
}

TEST_F(BackOfficeReader, Settings)
{
    signIn();
    settings::openAppSettings();
    expectReadable("app settings");
    rootNavigatorKey->pop();
    settle();
    settings::openPrinterSettings();
    expectReadable("printer settings");
}

TEST_F(BackOfficeReader, Board)
{
    signIn();
    online::openBoard();
    expectReadable("board");
}

TEST_F(BackOfficeReader, Shifts)
{
    signIn();
    rootNavigatorKey->pushNamed(Routes::shifts);
    waitForPage(Routes::shifts);
    expectReadable("shifts");
}

TEST_F(BackOfficeReader, AnOwnerExportsAReportWithKeysAlone)
{
    navigation::skipOnboarding();
    openWindow();
    settle();
    ASSERT_EQ(focusedName(), said("email"));
    typeText(sample::owner);
    tabTo(said("password"));
    typeText(sample::password);
    press(Qt::Key_Return);
    waitUntilGone("loginButton");
    settle();
    // The owner sees both branches and starts at the main one, which has the focus.
    ASSERT_EQ(pageNames().last(), Routes::branchSelection);
    press(Qt::Key_Return);
    waitForPage(Routes::pos);
    settle();
    tabTo(said("reportsTitle"));
    press(Qt::Key_Return);
    waitForPage(Routes::reports);
    waitFor("report_financial");
    settle();
    EXPECT_THAT(focusProblems(), IsEmpty());
    tabTo(said("reportProductsSales"));
    press(Qt::Key_Return);
    waitFor("report_products_sales");
    settle();
    EXPECT_EQ(focusedName(), said("reportProductsSales")) << "the focus stays on the report chosen";
    tabTo(said("periodThisMonth"));
    press(Qt::Key_Space);
    waitFor("report_products_sales");
    settle();
    EXPECT_TRUE(heard(said("periodThisMonth"))->state().checked);
    tabTo(said("reportExportPdf"));
    press(Qt::Key_Return);
    const QString path = folders().documents + "/reports/products_sales_20261201_20261213.pdf";
    ASSERT_EVENTUALLY(machine.openedFiles.contains(path)) << machine.openedFiles.join(", ").toStdString();
    EXPECT_TRUE(office.lastRequest("GET /dashboard/reports/*").target.endsWith("&export=pdf"));
}

} // namespace
} // namespace vantrel::test
