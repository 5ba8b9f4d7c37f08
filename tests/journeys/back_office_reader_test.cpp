#include "features/order_history/domain/orders_repository.h"
#include "features/order_history/presentation/details/order_details_screen.h"
#include "features/order_history/presentation/history/order_rows.h"
#include "features/order_history/presentation/rows/order_row_labels.h"
#include "features/orders/domain/order_model.h"
#include "shared/kit/accessibility.h"
#include "shared/navigation/navigator.h"
#include "support/journey.h"
#include "support/online_driver.h"
#include "support/printing.h"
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

/// The status cell painted on a row, and the row's own menu, each do through a reader what a tap on the cell and a
/// long press on the row do.
TEST_F(BackOfficeReader, AHistoryRowsMenusAreInTheTree)
{
    SavedPrinter receipts{printer::PrinterRole::cashier};
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    signIn();
    rootNavigatorKey->pushNamed(Routes::orders);
    waitFor("ordersScreen");
    waitUntil([] { return !sl.get<order_history::OrdersRepository>().history().isLoading; }, "the history");
    settle();
    const auto& orders = sl.get<order_history::OrdersRepository>().history().orders;
    const auto changing = std::ranges::find_if(
        orders, [](const orders::OrderModel& order) { return !order_history::orderStatusActions(order).isEmpty(); });
    ASSERT_NE(changing, orders.end());
    const orders::OrderModel order = *changing;
    const QString number = order_history::orderNumberLabel(order);

    const QString cell = actingOn(said("changeStatus"), number);
    ASSERT_TRUE(heard(cell));
    EXPECT_EQ(heard(cell)->role(), QAccessible::ButtonMenu);
    pressHeard(cell);
    waitFor("scopeMenu");
    EXPECT_EQ(textOf("scopeOption_0"),
              order_history::orderStatusActionLabel(order, order_history::orderStatusActions(order).first())());
    EXPECT_THAT(readerProblems(), IsEmpty()) << "the menu is a dialog over the list";
    EXPECT_THAT(focusProblems(), IsEmpty());
    press(Qt::Key_Escape);
    waitUntilGone("scopeMenu");
    EXPECT_FALSE(find("orderDetailsScreen"));

    QAccessibleInterface* const list = QAccessible::queryAccessibleInterface(find("orderRows"));
    ASSERT_TRUE(list);
    QAccessibleInterface* row = nullptr;
    for (int i = 0; i < list->childCount() && !row; ++i) {
        QAccessibleInterface* child = list->child(i);
        if (child && child->text(QAccessible::Name).contains(number) && child->actionInterface())
            row = child;
    }
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    row->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    waitFor("printerSelectSheet");
    press(Qt::Key_Escape);
    waitUntilGone("printerSelectSheet");
    EXPECT_FALSE(find("orderDetailsScreen")) << "the menu reprints, as a long press does";
}

TEST_F(BackOfficeReader, OrderDetails)
{
    online::place(office, {.paymentMethod = "cash-on-delivery", .status = "accepted"});
    const orders::OrderModel order = orders::OrderModel::fromJson(office.state().onlineOrders.back());
    signIn();
    rootNavigatorKey->push(new order_history::OrderDetailsScreen(order));
    waitFor("orderDetailsScreen");
    settle();
    EXPECT_THAT(readerProblems(), IsEmpty());
    EXPECT_THAT(focusProblems(), IsEmpty());

    // The payment method changes on the server first: a reader's press waits for its answer as a tap does.
    const auto segment = [](const char* method) {
        return QAccessible::queryAccessibleInterface(find(QString{"paymentSegment_"} + method));
    };
    ASSERT_TRUE(segment("network") && segment("cash"));
    EXPECT_EQ(segment("network")->text(QAccessible::Name), said("paymentNetwork"));
    EXPECT_TRUE(segment("cash")->state().checked);
    segment("network")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    waitUntil([] { return toastText() == said("paymentMethodChanged"); }, "the change");
    EXPECT_TRUE(segment("network")->state().checked);
    EXPECT_FALSE(segment("cash")->state().checked);
    EXPECT_EQ(office.lastRequest("PUT /dashboard/orders/*/update").json.value("paymentMethod", Json{}), "network")
        << office.lastRequest("PUT /dashboard/orders/*/update").json.dump();
    tap("orderActions");
    waitFor("orderAction_delivered");
    EXPECT_THAT(readerProblems(), IsEmpty()) << "the actions' menu";
    EXPECT_THAT(focusProblems(), IsEmpty()) << "the actions' menu";
    press(Qt::Key_Escape);
}

TEST_F(BackOfficeReader, Reports)
{
    signIn();
    navigation::goTo("reports");
    waitForPage(Routes::reports);
    waitFor("report_financial");
    expectReadable("reports");

    // A period pressed by a reader asks for the report as a tap does.
    pressHeard(said("periodThisMonth"));
    waitFor("report_financial");
    EXPECT_EQ(office.lastRequest("GET /dashboard/reports/totals").target,
              "/dashboard/reports/totals?locale=ar&startTime=01/12/2026&endTime=13/12/2026");

    pressHeard(said("reportProductsSales"));
    waitFor("report_products_sales");
    settle();
    expectReadable("products' sales");
    QAccessibleInterface* const products =
        QAccessible::queryAccessibleInterface(find("reportProductsTable/reportTableRows"));
    QAccessibleInterface* const categories =
        QAccessible::queryAccessibleInterface(find("reportCategoriesTable/reportTableRows"));
    ASSERT_TRUE(products && categories);
    EXPECT_EQ(products->text(QAccessible::Name), said("reportProductsSales"));
    EXPECT_EQ(categories->text(QAccessible::Name), said("reportCategories"));
    ASSERT_GT(products->childCount(), 0);
    const QString row = products->child(0)->text(QAccessible::Name);
    EXPECT_TRUE(row.startsWith(said("reportItem") + ": ")) << row.toStdString();
    EXPECT_TRUE(row.contains(", " + said("reportQuantity") + ": ")) << row.toStdString();
    EXPECT_TRUE(row.contains(", " + said("reportSalesValue") + ": ")) << row.toStdString();
    EXPECT_FALSE(heard(said("reportItem"))) << "the headers are read with each row, not again on their own";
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
