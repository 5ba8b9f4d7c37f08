/*
 * Drives the first-run steps through the whole app: each test signs in under a sample e-mail with
 * an open drawer and follows what appears on the till page. Whether they count as completed is
 * read from the stored preference, not from the screen.
 */
#include "features/printer/domain/printer_repository.h"
#include "platform/preferences.h"
#include "shared/navigation/routes.h"
#include "support/journey.h"
#include "support/printing.h"

namespace vantrel::shell {
namespace {

using namespace test;

class Onboarding : public Journey {
protected:
    void enterAs(const char* email)
    {
        office.openDrawer(email);
        openWindow();
        signInAs(email);
        waitForPage(Routes::pos);
    }

    static bool isCompleted() { return sl.get<Preferences>().getBool("onboarding_completed_v1") == true; }
};

TEST_F(Onboarding, AManagerWithoutAPrinterSeesItOnce)
{
    enterAs(sample::owner);
    waitFor("step_1/done");
    tapOutside();
    tap("step_2/configure");
    waitForPage(Routes::printerSettings);
    // Saved while the printer settings are still open, so that Escape leads back to a second step
    // already done and without its configure button.
    const SavedPrinter receipts{printer::PrinterRole::cashier};
    press(Qt::Key_Escape);

    waitFor("step_2/done");
    EXPECT_FALSE(find("configure"));
    // Having done both steps does not complete it; the preference is set by the tap on getStarted.
    EXPECT_FALSE(isCompleted());
    tap("getStarted");
    EXPECT_TRUE(isCompleted());
}

TEST_F(Onboarding, SkippedItNeverComesBack)
{
    enterAs(sample::owner);
    tap("skip");
    relaunch();
    waitForPage(Routes::pos);
    EXPECT_FALSE(find("onboarding"));
}

TEST_F(Onboarding, AManagerWithASavedPrinterIsSparedIt)
{
    const SavedPrinter receipts{printer::PrinterRole::cashier};
    restart();
    enterAs(sample::owner);
    // No tap leads to this write, so the test has to wait for it.
    ASSERT_EVENTUALLY(isCompleted());
    EXPECT_FALSE(find("onboarding"));
}

TEST_F(Onboarding, ACashierLeavesItForAManager)
{
    enterAs(sample::cashier);
    EXPECT_FALSE(find("onboarding") || isCompleted());
}

} // namespace
} // namespace vantrel::shell
