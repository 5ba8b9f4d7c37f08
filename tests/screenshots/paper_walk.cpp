/*
 * Prints tickets, a label and receipts on three test printers and saves what came out of them as
 * pictures. The same sample order is reshaped between jobs, so the order of the steps matters:
 * later jobs build on earlier changes.
 */
#include "screenshots/walk.h"

#include "support/printing.h"
#include "support/sample_receipt.h"

namespace vantrel::test {

namespace PrinterRole = printer::PrinterRole;

TEST_P(Walk, Paper)
{
    const QString language = GetParam().language;
    const SavedPrinter cashier{PrinterRole::cashier};
    const SavedPrinter kitchen{PrinterRole::kitchen};
    const SavedPrinter sticker{PrinterRole::sticker};
    auto& printers = sl.get<printer::PrinterRepository>();

    // Prints one job and saves its picture. The job's number is taken before print() is called:
    // with one job already on the device it waits for the second, so an earlier job is never
    // mistaken for the new one.
    const auto keep = [this](const QString& name, const SavedPrinter& device, auto print) {
        const qsizetype number = device.jobs().size() + 1;
        EXPECT_TRUE(await(print())) << qPrintable(name);
        const PrintJob job = device.awaitJob(number);
        EXPECT_EQ(job.error, "");
        save(name, job.picture());
    };

    // The tickets come first: once a receipt has brought a logo, it tops every job.
    orders::OrderModel order = sampleReceipt(language).order;
    // Sets the clock to the order's own time, so that nothing printed depends on when the test
    // runs.
    clock.setNow(QDateTime::fromSecsSinceEpoch(order.time));
    order.paymentType = "jahez";
    keep("print-kitchen-ticket", kitchen, [&] { return printers.printKitchenTicket({}, {}, language, order); });

    order.paymentType = "pay-later";
    order.type = "dine-in";
    order.orderSource = "held";
    order.dineIn = {{"floorId", 1}, {"tableId", 12}};
    // Settings are keyed by the printer's id, so the cards mode applies to this kitchen printer.
    const KitchenPrinterSettings cards{{kitchen.entry().id, {.mode = "cards"}}};
    keep("print-kitchen-cards", kitchen, [&] { return printers.printKitchenTicket({}, cards, language, order); });

    keep("print-label", sticker, [&] { return printers.printSticker(); });

    printer::ReceiptData receipt = sampleReceipt(language);
    receipt.logo = sampleLogo();
    keep("print-receipt", cashier, [&] { return printers.printReceipt(receipt); });

    // The two amounts, the total less 10 and 10, add up to the full total.
    receipt.order = receipt.order.asPaid(false, receipt.order.total - 10, 10, 1);
    receipt.order.status = "returned";
    receipt.order.paymentType = "card";
    receipt.order.kitchenNumber = "17";
    keep("print-receipt-returned", cashier, [&] { return printers.printReceipt(receipt); });
}

} // namespace vantrel::test
