/*
 * Drives the app settings screen through its named controls and compares what it shows with what
 * the repositories hold. Each test goes in through openAs, which opens a window of a given size,
 * signs in and then opens the settings. Where a value has to outlast the program, the test
 * relaunches it and reads the value again.
 */
#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "core/theme/look.h"
#include "shared/widgets/texts.h"
#include "support/journey.h"
#include "support/printing.h"
#include "support/settings_driver.h"

#include <QAbstractButton>
#include <QDir>

namespace vantrel::test {
namespace {

using namespace settings;

class AppSettingsScreenTest : public Journey {
protected:
    void openAs(const QString& email, QSize size = desktopWindow)
    {
        openWindow(size);
        signInAs(email);
        openAppSettings();
    }

    // Looked up again on each call, so the same checks can run before and after a relaunch.
    static const AppSettings& values() { return sl.get<AppSettingsRepository>().values(); }
    static QString storedFooter() { return sl.get<SettingsRepository>().receiptFooterText(); }
    // The cast to a reference throws if the named widget is no button, so a wrong name cannot pass
    // as "not chosen".
    static bool isChosen(const QString& name) { return dynamic_cast<QAbstractButton&>(waitFor(name)).isChecked(); }
};

TEST_F(AppSettingsScreenTest, ChangesActAtOnceAndSurviveARestart)
{
    openAs(sample::cashier);
    // One tap flips a switch, so the results below depend on the starting values: printing and
    // auto-accept end up on, both sounds end up off.
    for (const char* control : {"darkMode", "currency_egp", "layout_categoryGrid", "language", "localPrinting",
                                "autoPrint", "autoAccept", "newOrderSound", "cartAddSound"})
        tap(control);

    const auto expectChanged = [] {
        EXPECT_TRUE(Look::main().isDark());
        EXPECT_EQ(textOf("screenTitle"), "الإعدادات");
        EXPECT_EQ(window().layoutDirection(), Qt::RightToLeft);
        EXPECT_EQ(currencySymbol()(), CurrencyHelper::symbolOf(AppCurrency::egp, "ar"));
        EXPECT_TRUE(isChosen("currency_egp") && isChosen("layout_categoryGrid"));
        EXPECT_FALSE(isChosen("currency_sar") || isChosen("layout_classic"));
        EXPECT_TRUE(values().localPrintEnabled && values().autoPrintOnAccept && values().autoAcceptMenuOrders);
        EXPECT_FALSE(values().posNewOrderSoundOn || values().cartAddSoundOn);
    };
    expectChanged();

    relaunch();
    // The settings can be opened once the splash page has gone. Nobody signs in again here, so the
    // session has to outlast the relaunch too.
    waitUntil([] { return !pageNames().contains(Routes::splash); });
    openAppSettings();
    expectChanged();
}

TEST_F(AppSettingsScreenTest, ThePhoneLayoutHasRowsMenusAndSubPages)
{
    // The layout changes between 600 and 599 pixels: at 600 the currencies are still separate
    // buttons, one pixel less turns them into rows with a value.
    openAs(sample::cashier, {600, 800});
    EXPECT_TRUE(find("currency_sar"));
    resize({599, 800});
    EXPECT_EQ(textOf("openPrinters/value"), said("printerNotConnectedLabel"));
    EXPECT_EQ(textOf("openKitchenPrinters/value"), "0");

    // The page stays open while the printer is added, so the row has to follow the change by
    // itself.
    const SavedPrinter grill{printer::PrinterRole::kitchen};
    EXPECT_EQ(textOf("openPrinters/value"), said("printerConnectedLabel"));
    tap("openKitchenPrinters");
    waitFor("kitchen_kitchen");
    tap("back");

    tap("currency");
    tap("scopeOption_2");
    EXPECT_EQ(textOf("currency/value"), said("currencySDG"));
    tap("layout_categoryGrid");
    EXPECT_TRUE(shows(said("menuLayoutCategoriesHint")));
    // The row and the switch inside it work on the same value: the first tap turns it on, the
    // second turns it off again.
    tap("autoAcceptRow");
    EXPECT_TRUE(values().autoAcceptMenuOrders);
    tap("autoAccept");
    EXPECT_FALSE(values().autoAcceptMenuOrders);
}

TEST_F(AppSettingsScreenTest, AWaiterIsOfferedNoDrawer)
{
    openAs(sample::waiter);
    EXPECT_FALSE(find("openDrawer"));
    resize(phoneWindow);
    // Waiting for a row of the phone layout first makes sure that the missing drawer is not just a
    // page still being built.
    waitFor("openKitchenPrinters");
    EXPECT_FALSE(find("openDrawer"));
    tap("openPrinters");
    waitForPage(Routes::printerSettings);
}

TEST_F(AppSettingsScreenTest, TheFooterStopsAtAHundredWholeCharacters)
{
    openAs(sample::cashier);
    EXPECT_FALSE(find("saveFooter"));
    tap("footer");
    // The emoji takes two UTF-16 units, so after 99 letters only its first half would fit into
    // 100. It has to be dropped whole, together with the text behind it.
    paste(QString(99, 'x') + "🙂 and more");
    EXPECT_EQ(textOf("footer"), QString(99, 'x'));
    // The "y" takes the hundredth place and the "z" is refused. The "a" typed at the start must be
    // refused as well, without pushing the "y" out at the end.
    typeText("yz");
    press(Qt::Key_Home, Qt::ControlModifier);
    typeText("a");
    EXPECT_EQ(textOf("footerCounter"), "100/100");

    tap("saveFooter");
    waitForText(said("settingsFooterSaved"));
    EXPECT_EQ(storedFooter(), QString(99, 'x') + 'y');
    EXPECT_FALSE(find("saveFooter"));
}

TEST_F(AppSettingsScreenTest, AFooterThatCouldNotBeWrittenSaysSoAndCanBeSavedAgain)
{
    openAs(sample::cashier);
    type("footer", "Thank you");
    const QString file = folders().data + "/preferences.json";
    // A folder under the file's name makes the write fail. The remove must succeed first, as mkdir
    // cannot replace a file.
    ASSERT_TRUE(QFile::remove(file) && QDir{}.mkdir(file));
    tap("saveFooter");
    waitForText(said("settingsFooterSaveFailed"));

    ASSERT_TRUE(QDir{}.rmdir(file));
    tap("saveFooter");
    waitForText(said("settingsFooterSaved"));
    // After a relaunch the text can only come from the disk, not from what the screen had in
    // memory.
    relaunch();
    EXPECT_EQ(storedFooter(), "Thank you");
}

} // namespace
} // namespace vantrel::test
