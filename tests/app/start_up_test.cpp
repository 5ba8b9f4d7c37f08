/*
 * Checks that the program starts with damaged files, without a network and after a restart, and
 * that file opening, data folders, configuration lines and the event bus behave. The StartUp tests
 * run on the till fixture and stop or restart it around changes to its stored files. The tests at
 * the end need no running till and call one class directly.
 */
#include "app/start_up.h"

#include "core/config/feature_flags.h"
#include "core/database/database_helper.h"
#include "core/events/app_event_bus.h"
#include "core/network/api_client.h"
#include "core/network/connectivity_monitor.h"
#include "core/settings/app_settings_bloc.h"
#include "core/settings/app_settings_repository.h"
#include "support/files.h"
#include "support/till_fixture.h"

#include <QScopeGuard>

namespace vantrel::test {
namespace {

using StartUp = TillFixture;

// Reads the state as soon as start-up completes, with no settling in between, so settings that
// loaded only later would fail the test.
Task<AppSettingsState> settingsOnceStarted(Task<> starting)
{
    co_await starting;
    co_return sl.get<AppSettingsBloc>().state();
}

TEST_F(StartUp, TalksToTheConfiguredBackOfficeAlsoAfterARestartWithARequestInFlight)
{
    office.failOnce("*", Fault::hang());
    spawn(sl.get<ApiClient>().get("/dashboard/branches/list"));
    // Waits until the office holds the hanging request; otherwise the restart might come before
    // the request was even sent.
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    restart();
    // Fetched after the restart, so the request goes through the client of the new run.
    ApiClient& api = sl.get<ApiClient>();
    api.authToken = office.tokenFor();
    EXPECT_FALSE(await(api.get("/dashboard/branches/list")).empty());
}

TEST_F(StartUp, HasTheStoredSettingsDespiteDamagedOnesAndAMissingConfiguration)
{
    stop();
    // Good and bad values are mixed: "yes" is no boolean, so the theme stays light, and the list
    // and the broken JSON must not cost the valid locale and currency beside them.
    writeFile(folders().data + "/preferences.json",
              R"({"locale": "en", "app_currency": "egp", "ff_server_reports": "off", "darkMode": "yes",
                  "kitchen_amber_mins": [], "kitchen_printer_settings": "{broken"})");
    const auto missing = Configuration::load(folders().data + "/.env");

    const AppSettingsState settings = await(settingsOnceStarted(startUp(missing, platformLayers())));
    EXPECT_EQ(settings.locale, "en");
    EXPECT_EQ(settings.themeMode, ThemeMode::light);
    EXPECT_EQ(CurrencyHelper::current(), AppCurrency::egp);
    EXPECT_FALSE(FeatureFlags::serverReports());
    // With no configuration file start-up still succeeds; the failure comes only with the first
    // request.
    EXPECT_THROW(await(sl.get<ApiClient>().get("/dashboard/branches/list")), NetworkException);
}

TEST_F(StartUp, SurvivesADamagedDatabaseAndNoNetwork)
{
    stop();
    // 4096 bytes of "x" are no database. Start-up must get past them, and the error appears when
    // the shift number is asked for.
    writeFile(folders().data + "/vantrel_pos.db", QByteArray(4096, 'x'));
    machine.hasNetwork = false;
    start();
    EXPECT_FALSE(sl.get<ConnectivityMonitor>().isOnline());
    EXPECT_THROW(await(sl.get<DatabaseHelper>().getNextShiftNumber()), DatabaseException);
}

TEST_F(StartUp, AFileThatCannotBeOpenedIsShared)
{
    await(openOrShareFile("/a.pdf"));
    machine.opensFiles = false;
    // The first file opens and is not shared; this one cannot be opened and is shared instead.
    // With sharing off as well, the third has no way left and throws.
    await(openOrShareFile("/b.xlsx"));
    EXPECT_EQ(machine.openedFiles, QStringList{"/a.pdf"});
    EXPECT_EQ(machine.sharedFiles, QStringList{"/b.xlsx"});

    machine.sharesFiles = false;
    EXPECT_THROW(await(openOrShareFile("/c.xlsx")), Error);
}

TEST(PlatformLayers, KeepsItsDataUnderLocalAppDataOrElseTheXdgFolder)
{
    const QByteArray local = qgetenv("LOCALAPPDATA");
    EXPECT_EQ(PlatformLayers::system().folders.data, local + "/Vantrel POS");

    // Set up before the variable is removed, so it returns however the test ends.
    const auto restore = qScopeGuard([&] { qputenv("LOCALAPPDATA", local); });
    qunsetenv("LOCALAPPDATA");
    qputenv("XDG_DATA_HOME", local + "/share");
    EXPECT_EQ(PlatformLayers::system().folders.data, local + "/share/Vantrel POS");
}

TEST(Configuration, ReadsTheUsualFormsOfALine)
{
    // Covers a byte order mark, both line endings, a commented line, one without an equals sign,
    // and an export prefix. A # starts a note only after a blank and outside quotes, so the one in
    // d#e stays in the value.
    const auto configuration = Configuration::parse("\xef\xbb\xbf"
                                                    "PLAIN=https://a/b?c=d#e\r\n# SKIPPED=1\nnonsense\n"
                                                    " export QUOTED = \"a # b\" # note\nNOTED=a # note\nBLANK=");
    EXPECT_EQ(configuration.value("PLAIN"), "https://a/b?c=d#e");
    EXPECT_EQ(configuration.value("QUOTED"), "a # b");
    EXPECT_EQ(configuration.value("NOTED"), "a");
    EXPECT_EQ(configuration.value("SKIPPED"), "");
}

TEST(AppEventBus, DeliversLaterAndOnlyTheWantedType)
{
    AppEventBus bus;
    // Emitted with no listener, this event is not kept for later ones: the lists below hold only
    // what follows.
    bus.emit(OrderSaleRecorded{.orderId = "before anyone listened"});
    QStringList sales;
    int all = 0;
    const auto some = bus.on<OrderSaleRecorded>().listen([&](const auto& sale) { sales.append(sale.orderId); });
    const auto every = bus.on<AppEvent>().listen([&](const AppEvent&) { ++all; });

    bus.emit(UserSignedOut{});
    bus.emit(OrderSaleRecorded{.orderId = "7"});
    // emit only queues; listeners run while the loop settles. Then the typed listener has one sale
    // and the general one has 2 events, the sign-out and the sale.
    EXPECT_EQ(all, 0);
    settle();
    EXPECT_EQ(sales, QStringList{"7"});
    EXPECT_EQ(all, 2);
}

} // namespace
} // namespace vantrel::test
