/*
 * Drives the order history, order details, reports, settings, online board and shifts as a screen
 * reader or a keyboard would, in Arabic, and checks the accessible tree at each stop. The fixture
 * fixes the language, the clock and the server's data before a window exists; a test then adds its
 * own orders or printers, signs in and opens a page. Once the page has settled, the helpers look
 * for problems in names, actions and focus. Controls are then worked through their accessible
 * actions, and the effect is checked on the screen, in a repository or in the last request the
 * test server received.
 */
#include "core/database/database_helper.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/order_history/presentation/details/order_details_screen.h"
#include "features/order_history/presentation/history/order_rows.h"
#include "features/order_history/presentation/queue/queue_rows.h"
#include "features/order_history/presentation/rows/order_row_labels.h"
#include "features/orders/domain/order_model.h"
#include "features/shift/domain/shift_repository.h"
#include "features/shift/presentation/shift_texts.h"
#include "features/sync/domain/sync_repository.h"
#include "shared/kit/accessibility.h"
#include "shared/navigation/navigator.h"
#include "support/journey.h"
#include "support/online_driver.h"
#include "support/printing.h"
#include "support/reader.h"
#include "support/settings_driver.h"
#include "support/shell_driver.h"

#include <QFile>

namespace vantrel::test {
namespace {

using testing::IsEmpty;

// Shared start for these tests: an owner with an open drawer, on a fixed afternoon, with the
// interface in Arabic.
class BackOfficeReader : public Journey {
protected:
    // The base set-up comes first, because the language, the clock and the server's data are
    // changed on top of it.
    void SetUp() override
    {
        Journey::SetUp();
        setLanguage("ar");
        // Fixed because dates derived from it are compared as text: "this month" must run from 1
        // to 13 December 2026 in both the report's request and the exported file's name.
        clock.setNow({QDate{2026, 12, 13}, QTime{15, 0}});
        office.addSampleDay();
        // With a drawer already open on the server, signing in leads on to the selling page that
        // signIn() waits for.
        office.openDrawer(sample::owner);
    }

    // Call it after a test has placed its orders, queued sales and printers, so that the pages
    // opened later find them. The size chooses between the desktop and the phone layout.
    void signIn(QSize size = desktopWindow)
    {
        navigation::skipOnboarding();
        openWindow(size);
        signInAs(sample::owner);
        waitForPage(Routes::pos);
    }

    /// Tabs on until the focus is on `name`, as someone at the keyboard does, going round once at most.
    static void tabTo(const QString& name)
    {
        // The name is compared before a key is pressed, so a control that already has the focus
        // costs no Tab. The limit of 80 ends the loop when the name is never reached.
        for (int step = 0; step < 80 && focusedName() != name; ++step) {
            press(Qt::Key_Tab);
            settle();
        }
        // A fatal assertion in a helper leaves the helper alone; the calling test goes on. The
        // message lists the tab stops, to show what could have been reached.
        ASSERT_EQ(focusedName(), name) << tabStops().join(" | ").toStdString();
    }

    // The three checks are non-fatal, so one call can report naming, action and focus problems
    // together, each marked with `where`. The page must have settled before the call.
    static void expectReadable(const char* where)
    {
        EXPECT_THAT(readerProblems(), IsEmpty()) << where;
        EXPECT_THAT(choiceActionProblems(), IsEmpty()) << where;
        EXPECT_THAT(focusProblems(), IsEmpty()) << where;
    }

    /// The first row of a list that a reader can act on, whose name holds `text`.
    static QAccessibleInterface* rowOf(const QString& list, const QString& text)
    {
        // The query gives null when the list isn't there, and the loop's condition then skips
        // straight to the null result. Callers have to assert on the pointer before they use it.
        QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(find(list));
        for (int i = 0; face && i < face->childCount(); ++i) {
            QAccessibleInterface* child = face->child(i);
            // Children without an action interface are passed over even when their text matches,
            // so the result can be pressed at once.
            if (child && child->text(QAccessible::Name).contains(text) && child->actionInterface())
                return child;
        }
        return nullptr;
    }

    /// A dialog that a reader's press opened: read over what lies behind it, then closed unanswered.
    static void expectDialogAndClose(const char* name)
    {
        waitFor(name);
        settle();
        EXPECT_THAT(readerProblems(), IsEmpty()) << name;
        EXPECT_THAT(focusProblems(), IsEmpty()) << name;
        // Escape leaves the question unanswered, so a test can open a delete dialog and still use
        // the same sale or shift afterwards.
        press(Qt::Key_Escape);
        waitUntilGone(name);
    }
};

TEST_F(BackOfficeReader, History)
{
    signIn();
    rootNavigatorKey->pushNamed(Routes::orders);
    waitFor("ordersScreen");
    // The screen can be up while its list is still loading. Waiting on the repository's flag makes
    // the check read the rows and not the loading state.
    waitUntil([] { return !sl.get<order_history::OrdersRepository>().history().isLoading; }, "the history");
    settle();
    expectReadable("history");
}

/// A queued sale that needs a person: its row's buttons say which sale they act on, on both tabs of the queue, and
/// a reader's press asks what a tap asks.
TEST_F(BackOfficeReader, TheQueuesButtonsNameTheirSale)
{
    auto& queue = sl.get<sync::SyncRepository>();
    await(queue.enqueuePendingOrder({"key", "local_1", sample::cashSale(), 1000, 14}));
    // Written straight into the table, so the sale is failed with five retries behind it without
    // five failed attempts having to be played out.
    await(sl.get<DatabaseHelper>().execute("UPDATE pending_orders SET status = 'failed', retry_count = 5"));
    // The update went past the repository, so its list is loaded again to pick up the new status
    // and count.
    await(queue.loadPendingOrders());
    signIn();
    rootNavigatorKey->pushNamed(Routes::orders);
    waitFor("ordersScreen");
    settle();
    // Fatal, because first() on the next line needs a list that isn't empty.
    ASSERT_EQ(queue.pendingOrders().size(), 1);
    // The row's own title function supplies the text, so the button names below are compared with
    // what the row shows.
    const QString title = order_history::pendingRowTitle(queue.pendingOrders().first());

    pressHeard(said("pendingOrders"));
    waitFor("pendingRow_local_1");
    expectReadable("the queued sales");
    ASSERT_TRUE(heard(actingOn(said("retry"), title)())) << title.toStdString();
    EXPECT_FALSE(heard(said("delete"))) << "a row's delete says which sale it deletes";
    pressHeard(actingOn(said("delete"), title)());
    expectDialogAndClose("dialogConfirm");
    EXPECT_EQ(queue.pendingOrders().size(), 1) << "closed unanswered, the sale stays";

    pressHeard(said("sync"));
    waitFor("syncRow_local_1");
    expectReadable("the queue's state");
    // On this tab the delete button is looked up but not pressed, as the sale has to remain for
    // the retry.
    ASSERT_TRUE(heard(actingOn(said("delete"), title)()));
    pressHeard(actingOn(said("retry"), title)());
    // The count was set to 5 above, so 0 shows that the retry took hold. value(0) yields a default
    // entry if the sale has left the list by then, where first() would be invalid.
    waitUntil([&] { return queue.pendingOrders().value(0).retryCount == 0; }, "the retry");
}

/// The status cell painted on a row, and the row's own menu, each do through a reader what a tap on the cell and a
/// long press on the row do.
TEST_F(BackOfficeReader, AHistoryRowsMenusAreInTheTree)
{
    // Both roles have a printer saved before sign-in; the row's own menu further down is expected
    // to open the sheet that selects one.
    SavedPrinter receipts{printer::PrinterRole::cashier};
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    signIn();
    rootNavigatorKey->pushNamed(Routes::orders);
    waitFor("ordersScreen");
    waitUntil([] { return !sl.get<order_history::OrdersRepository>().history().isLoading; }, "the history");
    settle();
    const auto& orders = sl.get<order_history::OrdersRepository>().history().orders;
    // Takes the first order that has a status action to offer, so the test doesn't depend on a
    // particular order of the sample day.
    const auto changing = std::ranges::find_if(
        orders, [](const orders::OrderModel& order) { return !order_history::orderStatusActions(order).isEmpty(); });
    ASSERT_NE(changing, orders.end());
    // A copy, so the labels asked for below come from the order as it was found, whatever happens
    // to the list while the menus are open.
    const orders::OrderModel order = *changing;
    const QString number = order_history::orderNumberLabel(order);

    const QString cell = actingOn(said("changeStatus"), number);
    ASSERT_TRUE(heard(cell));
    // This role tells a reader that a press opens a menu and doesn't change the status at once.
    EXPECT_EQ(heard(cell)->role(), QAccessible::ButtonMenu);
    pressHeard(cell);
    waitFor("scopeMenu");
    // The options are numbered from 0 in the order of orderStatusActions(), so the first option
    // has to carry the first action's label.
    EXPECT_EQ(textOf("scopeOption_0"),
              order_history::orderStatusActionLabel(order, order_history::orderStatusActions(order).first())());
    EXPECT_THAT(readerProblems(), IsEmpty()) << "the menu is a dialog over the list";
    EXPECT_THAT(focusProblems(), IsEmpty());
    press(Qt::Key_Escape);
    waitUntilGone("scopeMenu");
    // The cell lies on a row that can itself be pressed; a press on the cell must not open the
    // order as well.
    EXPECT_FALSE(find("orderDetailsScreen"));

    // Looked up once the first menu is gone. This is the list's child for the whole row, whereas
    // the cell above was found by its own name.
    QAccessibleInterface* const row = rowOf("orderRows", number);
    ASSERT_TRUE(row);
    // The row has to announce the menu action as well as perform it, since a reader offers what
    // actionNames() lists.
    EXPECT_TRUE(row->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    row->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    waitFor("printerSelectSheet");
    press(Qt::Key_Escape);
    waitUntilGone("printerSelectSheet");
    EXPECT_FALSE(find("orderDetailsScreen")) << "the menu reprints, as a long press does";
}

TEST_F(BackOfficeReader, OrderDetails)
{
    // The order starts out paid by cash on delivery and accepted: the first decides which payment
    // segment is checked, and the second is the status in which the actions' menu is opened.
    online::place(office, {.paymentMethod = "cash-on-delivery", .status = "accepted"});
    // Built from the server's own record, so the screen and the server start from the same order
    // and the later update refers to one that exists.
    const orders::OrderModel order = orders::OrderModel::fromJson(office.state().onlineOrders.back());
    signIn();
    rootNavigatorKey->push(new order_history::OrderDetailsScreen(order));
    waitFor("orderDetailsScreen");
    settle();
    EXPECT_THAT(readerProblems(), IsEmpty());
    EXPECT_THAT(focusProblems(), IsEmpty());

    // The payment method changes on the server first: a reader's press waits for its answer as a tap does.
    const auto segment = [](const char* method) {
        // Looks the segment up anew on each call, so the checks after the change read the segment
        // as it is then. It gives null if there is none, hence the assertion that follows.
        return QAccessible::queryAccessibleInterface(find(QString{"paymentSegment_"} + method));
    };
    ASSERT_TRUE(segment("network") && segment("cash"));
    EXPECT_EQ(segment("network")->text(QAccessible::Name), said("paymentNetwork"));
    // An order stored as "cash-on-delivery" is shown under the cash segment.
    EXPECT_TRUE(segment("cash")->state().checked);
    segment("network")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The toast marks the server's answer; the segments are compared after it, because the press
    // alone doesn't move the check.
    waitUntil([] { return toastText() == said("paymentMethodChanged"); }, "the change");
    EXPECT_TRUE(segment("network")->state().checked);
    EXPECT_FALSE(segment("cash")->state().checked);
    // A body without the key falls back to an empty Json, which differs from "network", so the
    // check fails and prints the body.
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
    // With the clock at 13 December 2026, this month starts on 01/12/2026 and ends today, not on
    // the 31st. The locale follows the fixture's language.
    EXPECT_EQ(office.lastRequest("GET /dashboard/reports/totals").target,
              "/dashboard/reports/totals?locale=ar&startTime=01/12/2026&endTime=13/12/2026");

    pressHeard(said("reportProductsSales"));
    waitFor("report_products_sales");
    settle();
    expectReadable("products' sales");
    // Both tables call their list reportTableRows, so the path goes through the table's name to
    // tell them apart.
    QAccessibleInterface* const products =
        QAccessible::queryAccessibleInterface(find("reportProductsTable/reportTableRows"));
    QAccessibleInterface* const categories =
        QAccessible::queryAccessibleInterface(find("reportCategoriesTable/reportTableRows"));
    ASSERT_TRUE(products && categories);
    EXPECT_EQ(products->text(QAccessible::Name), said("reportProductsSales"));
    EXPECT_EQ(categories->text(QAccessible::Name), said("reportCategories"));
    // Fatal, because the next line reads the first child.
    ASSERT_GT(products->childCount(), 0);
    // A row is read as one sentence of "header: value" pairs joined by commas. The item opens it,
    // and the quantity and the sales value must each follow a comma.
    const QString row = products->child(0)->text(QAccessible::Name);
    EXPECT_TRUE(row.startsWith(said("reportItem") + ": ")) << row.toStdString();
    EXPECT_TRUE(row.contains(", " + said("reportQuantity") + ": ")) << row.toStdString();
    EXPECT_TRUE(row.contains(", " + said("reportSalesValue") + ": ")) << row.toStdString();
    EXPECT_FALSE(heard(said("reportItem"))) << "the headers are read with each row, not again on their own";
}

TEST_F(BackOfficeReader, Settings)
{
    // Saved before the pages open, so the settings are read with a printer present in each of the
    // two roles.
    SavedPrinter receipts{printer::PrinterRole::cashier};
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    signIn();
    settings::openAppSettings();
    expectReadable("app settings");
    // The first page is popped so that the next check reads the printer settings without the app
    // settings left open beneath.
    rootNavigatorKey->pop();
    settle();
    settings::openPrinterSettings();
    expectReadable("printer settings");
}

TEST_F(BackOfficeReader, Board)
{
    // The returned name identifies the card's widget. A name such as order_57 is what the test
    // waits on at the end, and without its prefix it gives the #57 that the buttons speak.
    const QString card = online::place(office);
    signIn();
    online::openBoard();
    expectReadable("board");

    // Every card has its buttons: each says which order it acts on, and a reader's press is a tap.
    const Text order = Text{said("orderShortNumber") + " #" + card.mid(QString{"order_"}.size())};
    // The reject button is only looked up, since pressing it would use up the order that is
    // accepted next.
    EXPECT_TRUE(heard(actingOn(said("reject"), order)()));
    EXPECT_FALSE(heard(said("accept")));
    pressHeard(actingOn(said("accept"), order)());
    // The card leaves the board once the order is accepted, so the server's status is read after
    // that and not right after the press.
    waitUntilGone(card);
    EXPECT_EQ(office.state().onlineOrders.back().value("status", Json{}), "accepted");
}

TEST_F(BackOfficeReader, Shifts)
{
    const SavedPrinter receipts{printer::PrinterRole::cashier};
    signIn();
    rootNavigatorKey->pushNamed(Routes::shifts);
    waitForPage(Routes::shifts);
    // With no shift open, the page comes up under a sheet that asks for one. Once a shift is open,
    // the same route shows its card.
    waitFor("shiftStartSheet");
    expectReadable("the gate over the shifts");
    tap("gateClose");
    waitUntilGone("shiftStartSheet");
    settle();
    // Closing the sheet removes whatever held the focus, so the focus is checked again on the page
    // beneath.
    EXPECT_THAT(focusProblems(), IsEmpty()) << "the gate closed";

    tap("openShift");
    waitFor("shiftDialog");
    settle();
    expectReadable("the opening");
    type("amount", "40");
    tap("submit");
    // Opening a shift leads to the selling page, so the shifts page has to be pushed again.
    waitForPage(Routes::pos);
    rootNavigatorKey->pushNamed(Routes::shifts);
    waitFor("activeShiftCard");
    settle();
    expectReadable("an open shift");
    // The three dialogs share the name shiftDialog. Each must be gone before the next is tapped,
    // or the wait would be met by the one still closing.
    for (const char* dialog : {"addExpense", "addCashIn", "addCashOut"}) {
        tap(dialog);
        waitFor("shiftDialog");
        settle();
        expectReadable(dialog);
        press(Qt::Key_Escape);
        waitUntilGone("shiftDialog");
    }

    // The name closeShift is tapped twice: here it leads to the closing page, and after the count
    // it closes the shift.
    tap("closeShift");
    waitForPage(Routes::closeShift);
    settle();
    expectReadable("the closing");
    tap("startCount");
    waitFor("confirmCount");
    settle();
    expectReadable("the count");
    // Gives "10 " followed by the short currency name, the wording by which the buttons of the
    // ten-riyal piece are told from the others.
    const QString ten = said("riyalShort").prepend("10 ");
    EXPECT_TRUE(heard(actingOn(said("increase"), ten)())) << "each piece's buttons say which piece they count";
    pressHeard(actingOn(said("increase"), ten)());
    pressHeard(actingOn(said("increase"), ten)());
    // Two presses, one piece each, make a count of 2. The row is keyed by the value with its
    // decimal, 10.0.
    EXPECT_EQ(textOf("denomination_10.0/count"), "2");
    tap("confirmCount");
    tap("closeShift");
    tap("dialogConfirm");
    // The summary must be gone before the history is awaited, so that the closing has finished
    // when the list is read.
    waitUntilGone("closeShiftSummary");
    waitFor("shiftHistory");
    settle();
    expectReadable("the shifts' history");

    // A closed shift's tile paints its print and delete buttons; a reader hears them named after the shift.
    const auto shifts = await(sl.get<shift::ShiftRepository>().getShifts());
    // Exactly one shift was opened and closed here, so the buttons named after it can belong to no
    // other.
    ASSERT_EQ(shifts.size(), 1);
    const Text subject = Text{said("shiftNumber") + " " + shift::shiftNumberText(shifts.first())};
    pressHeard(actingOn(said("print"), subject)());
    // Waits for the print job to arrive and expects the paper to be cut once.
    EXPECT_EQ(receipts.awaitJob().cuts, 1);
    pressHeard(actingOn(said("delete"), subject)());
    // Left unanswered, so the shift is still in the list for the row that is pressed next.
    expectDialogAndClose("dialogConfirm");

    QAccessibleInterface* const row = rowOf("shiftHistory", shift::shiftNumberText(shifts.first()));
    ASSERT_TRUE(row);
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    waitForPage(Routes::shiftDetail);
    waitFor("reprintShift");
    settle();
    expectReadable("a shift's details");
}

/// The phone's own forms of the history, the reports and the settings.
TEST_F(BackOfficeReader, OnAPhone)
{
    signIn(phoneWindow);
    rootNavigatorKey->pushNamed(Routes::orders);
    // The phone layout keeps its orders in a list of its own, not in the orderRows of the desktop.
    waitFor("phoneOrderRows");
    waitUntil([] { return !sl.get<order_history::OrdersRepository>().history().isLoading; }, "the history");
    settle();
    expectReadable("the phone's history");
    rootNavigatorKey->pop();
    settle();

    navigation::goTo("reports");
    waitForPage(Routes::reports);
    waitFor("report_financial");
    expectReadable("the phone's reports");

    settings::openAppSettings();
    expectReadable("the phone's settings");
}

TEST_F(BackOfficeReader, AnOwnerExportsAReportWithKeysAlone)
{
    // signIn() isn't used here, because the login itself has to be done with the keyboard.
    navigation::skipOnboarding();
    openWindow();
    settle();
    // The e-mail field must hold the focus from the start, since the next line types without
    // tabbing first.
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
    // A period is a choice, so it is pressed with Space and its checked state is read afterwards;
    // the report's name stays the same and can't show the change.
    press(Qt::Key_Space);
    waitFor("report_products_sales");
    settle();
    EXPECT_TRUE(heard(said("periodThisMonth"))->state().checked);
    tabTo(said("reportExportPdf"));
    press(Qt::Key_Return);
    // The name joins the report with its first and last day: 1 to 13 December 2026 becomes
    // 20261201_20261213.
    const QString path = folders().documents + "/reports/products_sales_20261201_20261213.pdf";
    ASSERT_EVENTUALLY(machine.openedFiles.contains(path)) << machine.openedFiles.join(", ").toStdString();
    // Exporting asks for the report once more, with the format added at the end of the same kind
    // of request.
    EXPECT_TRUE(office.lastRequest("GET /dashboard/reports/*").target.endsWith("&export=pdf"));
    QFile file{path};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF begins with these characters, so a saved error page or an empty file would fail here.
    EXPECT_TRUE(file.readAll().startsWith("%PDF-")) << "the report the server made, saved as it came";
}

} // namespace
} // namespace vantrel::test
