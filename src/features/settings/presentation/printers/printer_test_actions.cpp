/*
 * Lists the printer tests a user may run, one row each, keeping those whose role is among the
 * allowed ones. A table pairs each row's texts and icon with a bloc event, and tapping the row or
 * its button only adds that event to the printer bloc; the outcome is not handled here.
 */
#include "features/settings/presentation/printers/printer_test_actions.h"

#include "features/printer/presentation/printer_bloc.h"
#include "features/settings/presentation/printers/printer_parts.h"

namespace vantrel::settings {
namespace {

using namespace printer;

struct PrinterTest {
    QString name;
    // Decides both whether the row is offered and the colour of its icon.
    QString role;
    Icons icon;
    Text title;
    Text hint;
    PrinterEvent event;
};

QList<PrinterTest> printerTests()
{
    // The drawer pulse carries the cashier role, so without that role both the receipt test and
    // the drawer row are left out.
    return {
        {"testReceipt", PrinterRole::cashier, Icons::receiptLong, tr("printerTestCashierReceipt"),
         tr("printerTestCashierReceiptHint"), PrinterTestReceiptRequested{}},
        {"testKitchen", PrinterRole::kitchen, Icons::restaurant, tr("printerTestKitchenTicket"),
         tr("printerTestKitchenTicketHint"), PrinterTestKitchenRequested{}},
        {"testSticker", PrinterRole::sticker, Icons::localCafe, tr("printerRoleSticker"), tr("printerTestStickerHint"),
         PrinterTestStickerRequested{}},
        {"testDrawer", PrinterRole::cashier, Icons::pointOfSale, tr("printerOpenDrawer"), tr("printerOpenDrawerHint"),
         PrinterOpenDrawerRequested{}},
    };
}

Node testRow(const PrinterTest& test)
{
    // The event is copied into the handler, because the table it comes from is gone once the
    // constructor ends.
    const auto run = [event = test.event] { BlocScope::of<PrinterBloc>().add(event); };
    const Node button = AppButton{{.label = tr("printerRunTest"),
                                   .icon = Icons::playArrowRounded,
                                   .fullWidth = false,
                                   .height = 40_r,
                                   .backgroundColor = AppColors::accent,
                                   .isOutlined = true,
                                   .fontSize = 13.5_sp,
                                   .onPressed = run}};
    // The row and its button run the same test: readers and the keyboard meet it once, as the row, its hint said
    // as its description.
    button.widget()->setFocusPolicy(Qt::NoFocus);
    return Tappable{{.label = test.title, .decoration = AppDecor::inset(), .onTap = run},
                    Row{TintedIcon{test.icon, printerRoleColor(test.role)},
                        TitledText{test.title, test.hint}.expanded().unannounced(), button.named("run").unannounced()}
                        .spacing(12)
                        .padding(12, 10)}
        .tooltip(test.hint)
        .named(test.name);
}

} // namespace

PrinterTestActions::PrinterTestActions(const PrinterRoles& allowedRoles)
{
    const Column rows;
    for (const PrinterTest& test : printerTests()) {
        if (allowedRoles.contains(test.role))
            rows.add(testRow(test));
    }
    // The rows are known only after the loop, so the finished column is assigned to the Node base
    // here; if no role matches, it has no rows.
    Node::operator=(rows.spacing(10));
}

} // namespace vantrel::settings
