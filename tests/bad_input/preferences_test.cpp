/*
 * Damages the file in which the till keeps its preferences and checks how much is lost. Most tests
 * read the good file, write a mutation of it while the till is stopped, and start again, so that
 * the stored values are read afresh. Damage is done at three levels: to the whole file, to one of
 * its keys, and to a document stored as text inside a key. A wrong value may cost itself, but not
 * the values beside it, and parked orders must still be usable afterwards.
 */
#include "bad_input/bad_input_fixture.h"
#include "core/events/app_event_bus.h"
#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/cart/data/held_orders_repository_impl.h"
#include "features/kitchen/data/kitchen_repository_impl.h"
#include "features/kitchen/presentation/services/kitchen_auto_printer.h"
#include "features/tables/domain/table_stores.h"
#include "platform/preferences.h"
#include "support/printing.h"
#include "support/sign_in.h"

#include <QFile>

namespace vantrel::test {
namespace {

constexpr char heldOrdersKey[] = "held_orders_v1";

class BadPreferences : public BadInputFixture {
protected:
    static Preferences& preferences() { return sl.get<Preferences>(); }
    QString path() const { return folders().data + "/preferences.json"; }

    Json storedFile() const
    {
        // Lets writes that are still under way reach the file before it is read.
        settle();
        QFile file{path()};
        return file.open(QIODevice::ReadOnly) ? json::parse(file.readAll()) : Json();
    }

    void restartWith(const QByteArray& contents)
    {
        // The file is replaced between stop and start, so that the running till can neither write
        // over it nor go on with the values it already holds.
        stop();
        QFile file{path()};
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        start();
    }

    /// Restarts on each mutation of the document that is stored as text under `key`.
    void forEachStored(const char* key, const std::function<void()>& check)
    {
        // Read once, before the first restart, so that every mutation starts from the good file
        // and not from what the last one left.
        const Json good = storedFile();
        forEach(allMutations(json::parse(json::required<QString>(good, key))), [&](const QByteArray& text) {
            Json file = good;
            // Only the inner document is damaged. The file around it stays valid JSON, so the
            // failure has to be met by the reader of this key.
            file[key] = QString::fromUtf8(text);
            restartWith(json::toBytes(file));
            check();
        });
    }

    /// What a cashier does with parked orders.
    static void recallAndParkEach(cart::HeldOrdersRepository& parked)
    {
        cart::CartParking parking{cart(), parked, [](const cart::HeldOrder&, const cart::KitchenSent&) {}};
        const auto park = [&] {
            const cart::HeldOrder order = parking.parkCart();
            // Parking alone is not relied on to empty the cart; the next recall must start from an
            // empty one.
            cart().clearCart();
            return order;
        };
        // Goes over a copy, because parking adds to the list while the loop runs.
        for (const cart::HeldOrder& order : QList{parked.orders()}) {
            parking.recall(order);
            // Called only to see that it does not throw on what a damaged order put into the cart.
            cart().toOrderItems();
            EXPECT_GE(cart().itemCount(), 0);
            EXPECT_GT(park().number, 0);
        }
        // Parks a fresh order as well, so that numbering is tested even if the damage left no
        // order to recall.
        cart().addItem({.product = {.id = "tea", .price = 3}});
        EXPECT_GT(park().number, 0);
    }
};

TEST_F(BadPreferences, AWrongValueCostsOnlyItself)
{
    auto& settings = sl.get<AppSettingsRepository>();
    await(settings.setLocale("en"));
    await(settings.toggleTheme());
    await(settings.toggleLocalPrint());
    await(settings.setCurrency(AppCurrency::sar));
    await(settings.setMenuLayoutStyle(MenuLayoutStyle::classic));
    await(settings.setKitchenLateThresholds(5, 9));
    await(sl.get<SettingsRepository>().setReceiptFooterText("Thank you"));
    await(preferences().setString("ff_nearpay_enabled", "off"));
    await(preferences().setStringList("auto_printed_order_ids", {"order-1"}));
    await(preferences().setStringList("accepting_order_ids", {"order-4"}));
    await(preferences().setStringList("printer_scan_subnets", {"192.168.1"}));
    // Every other setting that the till keeps, so that each of their readers meets the damage.
    await(settings.toggleAutoPrintOnAccept());
    await(settings.toggleAutoAcceptMenuOrders());
    await(settings.setKitchenSoundOn(false));
    await(settings.setPosNewOrderSoundOn(true));
    await(settings.setCartAddSoundOn(false));
    await(settings.setDriverAlertSoundOn(false));
    await(settings.setKdsPrintOnArrival(true));
    await(settings.setKitchenPrintSource("kds"));
    await(settings.setCdPromoMode(CdPromoMode::textImage));
    await(settings.setCdItemLayout(CdItemLayout::autoScroll));
    await(settings.setCdAccent("#118844"));
    await(settings.setCdPromoImage("aGVsbG8="));
    await(settings.setCdPromoText("Today", "Fresh bread"));
    await(settings.setKitchenLayout("grid"));
    await(settings.setKitchenTypeFilter("delivery"));
    await(settings.setKitchenAutoClearSecs(30));
    await(preferences().setBool("onboarding_completed_v1", true));
    await(preferences().setString("ff_open_drawer_on_cash", "off"));
    await(preferences().setString("selected_branch_id", sample::mainBranch));
    await(preferences().setStringList(kitchen::KitchenRepositoryImpl::clearedKey, {"order-2"}));
    await(preferences().setStringList(kitchen::KitchenAutoPrinter::printedKey, {"order-3"}));
    // Taken after all the settings are stored, so that the mutations cover each of their keys.
    const Json good = storedFile();

    forEach(keyMutations(good), [&](const QByteArray& contents) {
        const Json file = json::parse(contents);
        restartWith(contents);
        await(sl.get<printer::PrinterRepository>().loadSavedPrinters());
        // Nothing below uses these two. Asking for them is the test, since both have to come up on
        // the damaged file.
        sl.get<kitchen::KitchenRepository>();
        sl.get<kitchen::KitchenAutoPrinter>();

        // A damaged value costs no other: these keep what was stored whenever it was stored well.
        const AppSettings& values = sl.get<AppSettingsRepository>().values();
        // Compares with the damaged file and not with the good one: a setting has to survive
        // exactly where its own key did.
        if (json::at(file, "locale") == "en")
            EXPECT_EQ(values.locale, "en");
        if (json::at(file, "darkMode") == true)
            EXPECT_EQ(values.themeMode, ThemeMode::dark);
        if (json::at(file, "cd_accent_color") == "#118844")
            EXPECT_EQ(values.cdAccentColor, "#118844");

        // No mutation turns a text into another text, so a footer that is still a text is the one
        // stored above. The same holds for the parked orders two lines further on.
        const bool keptFooter = json::at(file, "receipt_footer_text").is_string();
        EXPECT_EQ(sl.get<SettingsRepository>().receiptFooterText(), keptFooter ? "Thank you" : "");
        EXPECT_EQ(held().orders().size(), json::at(file, heldOrdersKey).is_string() ? 1 : 0);
        // Comes last because it adds to the parked orders that were just counted.
        recallAndParkEach(held());
    });
}

TEST_F(BadPreferences, AnUnreadableFileIsSetAsideWhole)
{
    forEach(unreadableForms(storedFile()), [&](const QByteArray& contents) {
        restartWith(contents);
        EXPECT_TRUE(sl.get<AppSettingsRepository>().values() == AppSettings{});

        QFile aside{path() + ".damaged"};
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        // The copy set aside must hold the damaged bytes unchanged, so that nothing in the file is
        // lost for good.
        EXPECT_EQ(aside.readAll(), contents);
        // Otherwise the next round could find this copy and pass without having made its own.
        aside.remove();
    });
}

TEST_F(BadPreferences, ADamagedParkedOrderCostsNoOther)
{
    // The order parked during set-up. Parking another one puts the newer first, so this one is at
    // index 1 of the stored list and the one with the full cart at index 0.
    const QString untouchedId = held().orders().first().id;
    fillCart();
    park("4");
    const Json stored = json::parse(*preferences().getString(heldOrdersKey));

    forEach(keyMutations(stored.at(0)), [&](const QByteArray& order) {
        // The damaged order stands before the good one, so a reader that gave up at the first
        // error would lose both. Writing the key anew also undoes what the last round parked.
        await(preferences().setString(heldOrdersKey, json::encode(Json::array({json::parse(order), stored.at(1)}))));
        // A second repository on the same preferences reads the list as a restart would, at a
        // fraction of the cost.
        cart::HeldOrdersRepositoryImpl restored{preferences(), sl.get<AppEventBus>()};
        EXPECT_TRUE(restored.findById(untouchedId));
        recallAndParkEach(restored);
    });
}

/// The kitchen keeps the ids of the orders it cleared and printed: a damaged one must not bring the others back.
TEST_F(BadPreferences, ADamagedIdCostsTheKitchenNoOther)
{
    auto& board = sl.get<kitchen::KitchenRepository>();
    board.setChefScope(false);
    office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale());
    const QString cleared = json::required<QString>(office.state().orders.back(), "_id");
    await(board.refresh());
    board.clearFromBoard(cleared);
    // Written by hand, since no printer runs in this test.
    await(preferences().setStringList(kitchen::KitchenAutoPrinter::printedKey, {cleared}));

    const Json wrongIds[] = {nullptr, 5, 1e308, true, Json::object(), Json::array({Json::array()})};
    for (const QString& key : {kitchen::KitchenRepositoryImpl::clearedKey, kitchen::KitchenAutoPrinter::printedKey}) {
        for (const Json& wrong : wrongIds) {
            SCOPED_TRACE(key.toStdString() + " holding " + wrong.dump());
            Json file = storedFile();
            // The wrong value comes first, so that a reader which stops at it would drop the good
            // id behind it.
            file[key.toStdString()] = Json::array({wrong, cleared});
            restartWith(json::toBytes(file));
            // The restart ends the session, and the refresh below needs one to ask the server for
            // orders.
            restoreSession();
            EXPECT_TRUE(preferences().getStringList(key).value_or(QStringList{}).contains(cleared));

            auto& restarted = sl.get<kitchen::KitchenRepository>();
            restarted.setChefScope(false);
            await(restarted.refresh());
            // The server still has the order, so only the remembered id keeps it off the board.
            EXPECT_EQ(std::ranges::count(restarted.orders(), cleared, &orders::OrderModel::id), 0)
                << "a cleared order is back on the board";
        }
    }
    expectGoodDataAfterRestart();
}

TEST_F(BadPreferences, OfPrintersAndTables)
{
    const SavedPrinter receipts{printer::PrinterRole::cashier};
    forEachStored("saved_printers", [] {
        auto& printers = sl.get<printer::PrinterRepository>();
        await(printers.loadSavedPrinters());
        // One printer was saved. Damage may lose it, but must not make more of it.
        EXPECT_LE(printers.savedPrinters().size(), 1);
    });

    sl.get<SettingsRepository>().setKitchenCategories("kitchen", {"grills"});
    forEachStored("kitchen_printer_settings",
                  [] { sl.get<SettingsRepository>().setKitchenCategories("kitchen", {"drinks"}); });

    sl.get<tables::PendingTableFrees>().add(sample::groundFloor, sample::firstTable);
    sl.get<tables::TableCoupons>().remember(sample::firstTable, sample::percentCoupon);
    forEachStored("pending_table_frees_v1", [] { EXPECT_LE(sl.get<tables::PendingTableFrees>().all().size(), 1); });
    // The code may be lost with the damage, so its value is not checked, only that looking it up
    // does not throw.
    forEachStored("table_coupons_v1", [] { sl.get<tables::TableCoupons>().codeFor(sample::firstTable); });
    expectGoodDataAfterRestart();
}

} // namespace
} // namespace vantrel::test
