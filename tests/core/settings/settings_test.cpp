/*
 * Changes settings through events and setters, restarts the till and checks what comes back.
 * Preferences are the only carrier between two runs, so the tests also look at the stored keys or
 * plant damaged values there. General settings live in a repository that a bloc mirrors, while
 * kitchen printers and the receipt footer have a bloc of their own.
 */
#include "core/settings/app_settings_bloc.h"
#include "core/settings/settings_bloc.h"
#include "platform/preferences.h"
#include "support/till_fixture.h"

namespace vantrel::test {
namespace {

class Settings : public TillFixture {
protected:
    // These look the object up on each call, so that no reference is kept across a restart.
    static AppSettingsRepository& app() { return sl.get<AppSettingsRepository>(); }
    static SettingsBloc& printing() { return sl.get<SettingsBloc>(); }
    static Preferences& preferences() { return sl.get<Preferences>(); }

    // Writes past the typed setters, which lets a test store a wrong type or broken text. The
    // values must be stored before the restart, as they are read on the way up.
    void restartWith(std::vector<std::pair<QString, Json>> stored)
    {
        await(preferences().setAll(std::move(stored)));
        restart();
        settle();
    }
};

TEST_F(Settings, EveryChangeIsStoredUnderItsKeyAndSurvivesARestart)
{
    EXPECT_EQ(app().values(), AppSettings{});
    for (const AppSettingsEvent& event : {AppSettingsEvent{AppThemeToggled{}},
                                          {AppLocaleChanged{"en"}},
                                          {AppLocalPrintToggled{}},
                                          {AppAutoPrintToggled{}},
                                          {AppAutoAcceptToggled{}}})
        sl.get<AppSettingsBloc>().add(event);
    // Started without waiting, so the writes may overlap; none may overwrite another's key.
    spawn(app().setCurrency(AppCurrency::egp));
    spawn(app().setMenuLayoutStyle(MenuLayoutStyle::categoryGrid));
    spawn(app().setPosNewOrderSoundOn(false));
    spawn(app().setKitchenSoundOn(false));
    spawn(app().setCartAddSoundOn(false));
    spawn(app().setDriverAlertSoundOn(false));
    spawn(app().setKdsPrintOnArrival(true));
    spawn(app().setKitchenPrintSource("kds"));
    spawn(app().setCdPromoMode(CdPromoMode::textOnly));
    spawn(app().setCdItemLayout(CdItemLayout::autoScroll));
    spawn(app().setCdAccent("#112233"));
    spawn(app().setCdPromoImage("QUJD"));
    spawn(app().setCdPromoText("Title", "Subtitle"));
    spawn(app().setKitchenLayout("list"));
    spawn(app().setKitchenTypeFilter("online"));
    spawn(app().setKitchenAutoClearSecs(30));
    await(app().setKitchenLateThresholds(10, 5));
    const AppSettings changed = app().values();
    // The bloc must have followed the changes made directly in the repository too, not just its
    // own events.
    EXPECT_EQ(sl.get<AppSettingsBloc>().state(), AppSettingsState::fromRepository(app()));
    stop();

    // Read between `stop` and `start`, when the first run has ended and the next has not yet
    // touched the file.
    QFile file{folders().data + "/preferences.json"};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares the whole object, so a missing, misspelt or additional key fails, while the order
    // of keys does not matter.
    EXPECT_EQ(nlohmann::json::parse(file.readAll().toStdString()), R"({
        "darkMode": true, "locale": "en", "local_print_enabled": true, "auto_print_on_accept": true,
        "auto_accept_menu_orders": true, "app_currency": "egp", "menu_layout_style": "categoryGrid",
        "pos_new_order_sound_on": false, "kitchen_sound_on": false, "cart_add_sound_on": false,
        "driver_alert_sound_on": false, "kds_print_on_arrival": true, "kitchen_print_source": "kds",
        "cd_promo_mode": "textOnly", "cd_item_layout": "autoScroll", "cd_accent_color": "#112233",
        "cd_promo_image": "QUJD", "cd_promo_title": "Title", "cd_promo_subtitle": "Subtitle",
        "kitchen_layout": "list", "kitchen_type_filter": "online", "kitchen_auto_clear_secs": 30,
        "kitchen_amber_mins": 10, "kitchen_red_mins": 5})"_json);
    start();
    EXPECT_EQ(app().values(), changed);
}

TEST_F(Settings, AMistypedOrDamagedValueCostsOnlyItself)
{
    restartWith({{"darkMode", "yes"},
                 {"locale", "en"},
                 {"app_currency", "EGP"},
                 {"kitchen_amber_mins", "4.5"},
                 {"kitchen_print_source", "KDS"},
                 {"kitchen_sound_on", false},
                 {"receipt_footer_text", "Thanks"},
                 {"kitchen_printer_settings", R"({"grill": {"mo)"}});
    // Wrong types and names in the wrong case fall back to their defaults, and the good values
    // beside them survive. `posNewOrderSoundOn` is false although nothing was stored for it:
    // without a key of its own it follows `kitchen_sound_on`.
    EXPECT_EQ(app().values(), (AppSettings{.locale = "en", .kitchenSoundOn = false, .posNewOrderSoundOn = false}));
    EXPECT_EQ(printing().state(), SettingsState{.receiptFooterText = "Thanks"});

    restartWith({{"receipt_footer_text", 7},
                 {"kitchen_printer_settings", R"({"bar": 1, "grill": {"mode": 2, "categories": ["meat", 3]}})"}});
    // Damage is confined within the JSON as well: "bar" is no object and is dropped, the mode 2
    // gives way to the default, and of the categories only the text "meat" stays. The number
    // stored as footer reads as empty.
    EXPECT_EQ(printing().state(), (SettingsState{"", {{"grill", {.categories = QStringList{"meat"}}}}}));
}

TEST_F(Settings, AmountsOnScreenFollowTheCurrency)
{
    QString shown;
    // The effect runs again when the currency read inside `format` changes, so the label updates
    // without being told to.
    const Effect label{nullptr, [&] { shown = CurrencyHelper::format("ar", 12.5); }};
    EXPECT_EQ(shown, "12.50 ر.س");
    await(app().setCurrency(AppCurrency::sdg));
    EXPECT_EQ(shown, "12.50 ج.س");
    EXPECT_EQ(CurrencyHelper::format("en", -1234), "-1234.00 SDG");

    // A stored null counts as no choice and leads back to the default currency.
    restartWith({{"app_currency", nullptr}});
    EXPECT_EQ(CurrencyHelper::symbol("en"), "SAR");
}

TEST_F(Settings, TheChefAndManagementKeepTheirOwnKitchenBoard)
{
    await(app().setKitchenLayout("list"));
    // Switches to the management's board, which has its own key. With nothing stored there it
    // shows the default "grid", not the chef's "list".
    app().setKitchenScope(false);
    EXPECT_EQ(app().values().kitchenLayout, "grid");
    await(app().setKitchenLayout("columns"));
    EXPECT_EQ(preferences().getString("mgmt_kitchen_layout"), "columns");
    // After a restart the chef's board is in force again, and the change made for management has
    // not touched it.
    restart();
    EXPECT_EQ(app().values().kitchenLayout, "list");
}

TEST_F(Settings, KitchenPrintersAndTheFooterSurviveARestart)
{
    printing().add(KitchenCategoriesChanged{"grill", {"meat", "fish"}});
    settle();
    // A copy, so the mode set next does not show in it: a kitchen with categories but no chosen
    // mode prints in "full".
    const SettingsState before = printing().state();
    printing().add(KitchenPrintModeChanged{"grill", "cards"});
    // The emoji takes two UTF-16 units, the 100th and 101st. A cut after 100 would leave half a
    // character, so the text has to end before it, at 99.
    printing().add(ReceiptFooterChanged{QString(99, 'x') + "🙂 and more"});
    settle();
    EXPECT_EQ(before.kitchenPrintMode("grill"), "full");
    EXPECT_EQ(preferences().getString("kitchen_printer_settings"),
              R"({"grill":{"mode":"cards","categories":["meat","fish"]}})");

    restart();
    settle();
    EXPECT_EQ(printing().state().kitchenPrintMode("grill"), "cards");
    EXPECT_EQ(printing().state().kitchenCategories("grill"), (QStringList{"meat", "fish"}));
    EXPECT_EQ(printing().state().receiptFooterText, QString(99, 'x'));
}

} // namespace
} // namespace vantrel::test
