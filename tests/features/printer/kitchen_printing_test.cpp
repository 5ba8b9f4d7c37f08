/*
 * Prints orders to several kitchen printers and compares the bytes each one received with a ticket
 * rendered here from the lines it should show. A line finds its station by way of the menu:
 * product, category, then the categories set for a printer. The remaining cases cover printing as
 * separate cards and tell apart an order with nothing for a station, which succeeds, from one that
 * could not be printed.
 */
#include "core/settings/app_settings_repository.h"
#include "features/printer/data/printer_data_source.h"
#include "features/printer/layouts/kitchen_ticket.h"
#include "printer_fixture.h"

namespace vantrel::printer {
namespace {

using Lines = QList<orders::OrderItemModel>;

class KitchenPrintingTest : public PrinterFixture {
protected:
    // Takes the products by value, because each is stamped with the id of the category it is put
    // into.
    static menu::CategoryModel category(const QString& id, QList<menu::ProductEntity> products)
    {
        for (menu::ProductEntity& product : products)
            product.categoryIds = {id};
        return {{.id = id, .products = products}};
    }

    static orders::OrderModel orderOf(const Lines& lines)
    {
        // The time is read anew for each order, so expected and printed tickets match as long as
        // the clock does not move between them.
        return {.id = "o1", .orderId = "41", .items = lines, .time = nowSeconds()};
    }

    bool print(const Lines& lines, const KitchenPrinterSettings& settings)
    {
        return finish(printers().printKitchenTicket(categories, settings, "ar", orderOf(lines)));
    }

    /// What a full ticket of just these lines is on the wire.
    static QByteArray ticketOf(const Lines& lines, const orders::OrderModel& order, const QString& station = "الكاشير")
    {
        // Uses the program's own renderer, so equal content gives equal bytes and a difference
        // points to the lines, the order or the station.
        PrintRenderer& renderer = sl.get<PrinterDataSource>().renderer;
        return await(renderer.generateImageCommands(buildKitchenFullTicketTemplate(lines, "ar", order, station)));
    }

    const QList<menu::CategoryModel> categories{
        category("grill", {{.id = "p1", .nameAR = "برجر", .nameEN = "Burger"},
                           {.id = "p2", .nameAR = "كباب", .nameEN = "Kebab"}}),
        category("drinks", {{.id = "p3", .nameAR = "شاي", .nameEN = "Tea"}}),
    };
    // Found by its product id, although its name differs from the one on the menu.
    const orders::OrderItemModel burger{.productId = "p1", .nameAR = "برجر دبل"};
    // The id is not on the menu, so the Arabic name has to match.
    const orders::OrderItemModel kebabByName{.productId = "old", .nameAR = "كباب"};
    // Has no id and an unknown Arabic name, which leaves the English name.
    const orders::OrderItemModel teaByEnglishName{.nameAR = "شاي أحمر", .nameEN = "Tea"};
    // Matches by neither id nor name, so no category can be found for it.
    const orders::OrderItemModel unknown{.productId = "gone", .nameAR = "طبق اليوم"};
};

TEST_F(KitchenPrintingTest, EachStationGetsItsOwnLinesAndThoseTheMenuDoesNotKnow)
{
    const SavedPrinter grill{PrinterRole::kitchen, "grill"};
    const SavedPrinter bar{PrinterRole::kitchen, "bar"};
    // Has no settings below and therefore gets all lines.
    const SavedPrinter pass{PrinterRole::kitchen, "pass"};
    const Lines lines{burger, teaByEnglishName, unknown, kebabByName};

    // The settings are keyed by printer id. "desserts" is not on the menu and must not keep the
    // bar from getting its drinks.
    ASSERT_TRUE(print(lines, {{"grill", {.categories = QStringList{"grill"}}},
                              {"bar", {.categories = QStringList{"desserts", "drinks"}}}}));

    // The unknown dish is on all three tickets, so a line without a category is printed too often
    // rather than lost.
    EXPECT_EQ(grill.awaitJob().bytes, ticketOf({burger, unknown, kebabByName}, orderOf(lines)));
    EXPECT_EQ(bar.awaitJob().bytes, ticketOf({teaByEnglishName, unknown}, orderOf(lines)));
    EXPECT_EQ(pass.awaitJob().bytes, ticketOf(lines, orderOf(lines)));
}

TEST_F(KitchenPrintingTest, FourCardsAreOneConnectionAndFourCuts)
{
    const SavedPrinter kitchen{PrinterRole::kitchen};
    // Two copies are set, yet the four lines give four cuts and not eight.
    await(printers().updatePrinterCopies("kitchen", 2));
    // Saving the printer has already made connections, so the test counts from here.
    const int connectionsBefore = kitchen.connections();

    ASSERT_TRUE(print({burger, teaByEnglishName, unknown, kebabByName}, {{"kitchen", {.mode = "cards"}}}));

    EXPECT_EQ(kitchen.awaitJob().cuts, 4);
    EXPECT_EQ(kitchen.awaitJob().drawerPulses, 0);
    EXPECT_EQ(kitchen.connections(), connectionsBefore + 1);
}

TEST_F(KitchenPrintingTest, NothingToPrintIsNoFailureButNoPrinterIs)
{
    // No printer is saved at this point, which is a failure because nobody would see the order.
    EXPECT_FALSE(print({burger}, {}));

    const SavedPrinter bar{PrinterRole::kitchen, "bar"};
    machine.lan.tried.clear();
    // The burger belongs to the grill and the bar takes drinks alone. That leaves nothing to
    // print, which counts as success without a connection.
    EXPECT_TRUE(print({burger}, {{"bar", {.categories = QStringList{"drinks"}}}}));
    EXPECT_TRUE(machine.lan.tried.isEmpty());
}

TEST_F(KitchenPrintingTest, TheTicketNamesTheKitchenDisplayWhenThatPrints)
{
    const SavedPrinter kitchen{PrinterRole::kitchen};
    // With this setting on, the ticket names the kitchen screen as its origin instead of the
    // cashier.
    await(sl.get<AppSettingsRepository>().setKdsPrintOnArrival(true));

    ASSERT_TRUE(print({burger}, {}));
    EXPECT_EQ(kitchen.awaitJob().bytes, ticketOf({burger}, orderOf({burger}), "شاشة المطبخ"));
}

TEST_F(KitchenPrintingTest, ATicketThatCouldNotBeCapturedIsAFailure)
{
    const SavedPrinter kitchen{PrinterRole::kitchen};
    PrinterDataSource& source = sl.get<PrinterDataSource>();
    // Shares registry, transports and queue with the program but brings its own capture step. A
    // view that mentions the burger is replaced by an empty block, which cannot be captured.
    KitchenPrinting failingOnBurgers{source.registry, source.transports, source.pending, [&](const PrintBlock& view) {
                                         const bool fails = view.texts().join(' ').contains(*burger.nameAR);
                                         return source.renderer.generateImageCommands(fails ? PrintBlock{} : view);
                                     }};
    KitchenPrintRequest request{.languageCode = "ar", .order = orderOf({burger, kebabByName})};

    // A full ticket holds both lines, so the burger spoils all of it.
    EXPECT_FALSE(await(failingOnBurgers.printKitchenTicket(request)));

    request.settings["kitchen"].mode = "cards";
    // As cards the kebab still prints, which accounts for the one cut below, but the lost burger
    // card makes the whole order a failure.
    EXPECT_FALSE(await(failingOnBurgers.printKitchenTicket(request)));
    EXPECT_EQ(kitchen.awaitJob().cuts, 1);
    // Without a picture there are no bytes that could be replayed later.
    EXPECT_FALSE(printerLogHas("Queued"));
}

} // namespace
} // namespace vantrel::printer
