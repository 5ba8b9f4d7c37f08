/*
 * Covers the way from the login form to a role's first page, including the code step, the branch
 * choice, restarts and the apps screen that changes the session's rights. The tests act through
 * keyboard, paste and taps, then compare the page stack with what the fake office received.
 * Restarts keep the data on disk, so they show what was stored and what was held only in memory.
 * Requests can be made to fail or hang, and the test clock is moved by hand to prove that nothing
 * further happens while time passes.
 */
#include "core/database/database_helper.h"
#include "core/events/app_event_bus.h"
#include "core/network/web_socket_client.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/domain/branch_repository.h"
#include "shared/kit/motion.h"
#include "shared/navigation/navigator.h"
#include "support/journey.h"

#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>

namespace vantrel::test {
namespace {

using testing::ElementsAre;

class SignIn : public Journey {
protected:
    // Searches the raw bytes of the files below the data folder, subfolders included, for the
    // UTF-8 form of the text. An empty text is contained in any file, so a token missing from the
    // secret store makes the caller's check fail instead of passing unnoticed.
    bool anyFileHolds(const QString& secret) const
    {
        for (QDirIterator files{folders().data, QDir::Files, QDirIterator::Subdirectories}; files.hasNext();) {
            QFile file{files.next()};
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret.toUtf8()))
                return true;
        }
        return false;
    }
};

TEST_F(SignIn, ByKeyboardAloneAfterAWrongPassword)
{
    openWindow();
    waitForPage(Routes::login);
    // Typed without a click, so the email field must have the focus from the start. The spaces
    // around the address are removed before sending, while those around the password below are
    // part of it and must be sent.
    typeText(QString{" %1 "}.arg(sample::cashier));
    press(Qt::Key_Return);
    typeText(" wrong ");
    press(Qt::Key_Return);

    const QString refusal = textOf("authError");
    const Json sent = office.lastRequest("POST /dashboard/users/login").json;
    EXPECT_EQ(sent["email"], sample::cashier);
    EXPECT_EQ(sent["password"], " wrong ");
    // Sends the same body again directly, to show that the message on screen is the server's own
    // wording.
    EXPECT_THAT(office.call(sample::cashier, "POST", "/dashboard/users/login?locale=ar", sent).body.toStdString(),
                testing::HasSubstr(refusal.toStdString()));

    // The focus is still in the password field, so selecting everything makes the next text
    // replace the wrong password instead of adding to it.
    press(Qt::Key_A, Qt::ControlModifier);
    typeText(sample::password);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    waitForPage(Routes::cashDrawer);
    EXPECT_THAT(pageNames(), ElementsAre(Routes::cashDrawer));
    EXPECT_FALSE(anyFileHolds(machine.secrets.value("access_token")));
    // Waits for the feed to be authorized, since front() on the next line needs at least one
    // message.
    ASSERT_EVENTUALLY(office.authorizedFeedClientCount() == 1);
    EXPECT_EQ(office.feedMessages().front()["locale"], "en");
}

TEST_F(SignIn, EmptyFieldsSendNothing)
{
    openWindow();
    tap("loginButton");
    EXPECT_EQ(visibleTexts().count(said("email")), 2);
    EXPECT_EQ(office.count(), 0);
}

TEST_F(SignIn, APastedArabicCodeIsVerifiedAndTheLoginScreenIsGone)
{
    openWindow();
    type("email", sample::newcomer);
    type("password", sample::password);
    press(Qt::Key_Return);
    waitForPage(Routes::otp);
    // Copied now, because it is compared only after the code has been accepted and the login has
    // moved on.
    const QString activateToken = *sl.get<auth::AuthBloc>().state().activateToken;

    // The letter is dropped, which leaves the four digits 9999. The fourth sends the code without
    // a press; it is refused and the field is emptied for another try.
    typeText("9a999");
    waitFor("otpError");
    EXPECT_EQ(textOf("code"), "");

    // Forgets the refused attempt, so that the first request found below is the one for the pasted
    // code. Pasting turns the Arabic digits into Latin ones and drops the space, giving 1234.
    office.clearRequests();
    paste("١٢ ٣٤");
    waitForPage(Routes::cashDrawer);
    const auto verification = office.requests().front();
    EXPECT_EQ(verification.body, R"({"otp":"1234"})");
    EXPECT_EQ(verification.header("Authorization"), activateToken);
    EXPECT_THAT(pageNames(), ElementsAre(Routes::cashDrawer));
}

TEST_F(SignIn, EachRoleLandsOnItsOwnFirstPage)
{
    // Only this cashier has an open drawer and so starts on the selling screen; the blind cashier
    // without one is sent to the drawer page first.
    office.openDrawer(sample::cashier);
    openWindow();
    for (const auto& [email, route] : {std::pair{sample::cashier, Routes::pos},
                                       {sample::blindCashier, Routes::cashDrawer},
                                       {sample::waiter, Routes::pos},
                                       {sample::chef, Routes::kitchen},
                                       {sample::driver, Routes::driver}}) {
        signInAs(email);
        EXPECT_THAT(pageNames(), ElementsAre(route)) << email;
        sl.get<auth::AuthBloc>().add(auth::AuthLogoutRequested{});
        waitForPage(Routes::login);
        // The old session's feed has to be gone before the next sign-in, or its connection could
        // run into the next role's turn.
        ASSERT_EVENTUALLY(office.feedClientCount() == 0);
    }
}

TEST_F(SignIn, TheBranchPickAndTheSessionSurviveARestartWithoutTheServer)
{
    // A name that looks like markup must be shown letter for letter; the tap below finds it only
    // as plain text.
    office.state().branches[1]["nameEN"] = "<b>x</b>";
    openWindow();
    type("email", sample::owner);
    type("password", sample::password);
    press(Qt::Key_Return);
    waitForPage(Routes::branchSelection);
    clock.advance(1s);
    EXPECT_EQ(office.count("GET /dashboard/branches/list"), 1);
    tapText("<b>x</b>");
    waitForPage(Routes::cashDrawer);

    office.stop();
    relaunch();
    waitForPage(Routes::pos);
    EXPECT_EQ(sl.get<menu::BranchRepository>().selectedBranchId(), sample::secondBranch);
}

TEST_F(SignIn, ARestartBeforeTheBranchIsPickedAsksForItAgain)
{
    openWindow();
    type("email", sample::owner);
    type("password", sample::password);
    press(Qt::Key_Return);
    waitForPage(Routes::branchSelection);

    relaunch();
    waitForPage(Routes::branchSelection);
    EXPECT_THAT(pageNames(), ElementsAre(Routes::branchSelection));
}

TEST_F(SignIn, BranchesThatCannotBeReadAreAskedForAgainUntilTheyCome)
{
    office.failAlways("GET /dashboard/branches/list", Fault::error(500));
    openWindow();
    type("email", sample::owner);
    type("password", sample::password);
    press(Qt::Key_Return);
    waitForPage(Routes::branchSelection);
    waitForText(said("branchesLoadFailed"));
    // The list is asked for a second time by itself before the error is shown, so one page visit
    // makes two requests.
    EXPECT_EQ(office.count("GET /dashboard/branches/list"), 2);

    office.state().branches.push_back({{"_id", "branch-airport"}, {"nameEN", "Airport"}, {"availability", 1}});
    // This branch has no id, so there is nothing to select it by. Taps on it and on the airport
    // branch must leave the page unchanged, even after five seconds.
    office.state().branches.push_back({{"nameEN", "Unnamed kiosk"}});
    office.clearFaults();
    tap("retry");
    waitForText(said("branchNotWorking"));
    tapText("Airport");
    tapText("Unnamed kiosk");
    clock.advance(5s);
    EXPECT_THAT(pageNames(), ElementsAre(Routes::branchSelection));

    tap(QString{"branch_"} + sample::secondBranch);
    waitForPage(Routes::cashDrawer);
    EXPECT_THAT(pageNames(), ElementsAre(Routes::cashDrawer));
    EXPECT_EQ(sl.get<menu::BranchRepository>().selectedBranchId(), sample::secondBranch);
}

TEST_F(SignIn, ATokenRefusedAtStartLeavesOnlyTheLoginScreen)
{
    openWindow();
    signInAs();
    closeWindow();
    restart();
    // The stored session is still on disk and is refused only once the app starts with it. The
    // listener below is attached after the restart and before the window opens, so it misses no
    // sign-out; more than one would mean the refusal was handled repeatedly.
    office.refuseTokens();
    int signOuts = 0;
    const auto watch = sl.get<AppEventBus>().on<UserSignedOut>().listen([&](const UserSignedOut&) { ++signOuts; });

    openWindow();
    waitForPage(Routes::login);
    EXPECT_THAT(pageNames(), ElementsAre(Routes::login));
    EXPECT_EQ(signOuts, 1);
    EXPECT_TRUE(await(sl.get<DatabaseHelper>().query("SELECT * FROM auth_cache")).empty());
}

/// Counts the fading pictures of a page laid over any window.
class Fades : public QObject {
public:
    // A filter on the application object sees the events of all its widgets before they do, so no
    // window has to be known in advance.
    Fades() { QApplication::instance()->installEventFilter(this); }

    int count = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends ChildAdded at the moment the parent is set. The picture is therefore counted
        // only if it has its name by then; one named afterwards would be missed.
        if (event->type() == QEvent::ChildAdded && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            count += static_cast<QChildEvent*>(event)->child()->objectName() == QLatin1String{"crossFade"};
        // Only watches: returning true would keep the event from its receiver.
        return false;
    }
};

TEST_F(SignIn, TheFirstPageAfterTheSplashIsInSightInItsFirstFrame)
{
    office.openDrawer();
    openWindow();
    signInAs();
    closeWindow();
    restart();
    Motion::setEnabled(true);
    const Fades fades;

    openWindow();
    waitForPage(Routes::pos);
    EXPECT_EQ(fades.count, 0);
    // What a page left in the usual way leaves behind.
    rootNavigatorKey->pushReplacementNamed(Routes::orders);
    // Also proves that the counter works, so the zero above means there was no fade and not that
    // none could be seen.
    EXPECT_EQ(fades.count, 1);
    // The switch is static and outlives this test, so it is put back for those that follow.
    Motion::setEnabled(false);
}

TEST_F(SignIn, LanguageThemeAndSizeSwitchLiveAndKeepWhatWasTyped)
{
    openWindow();
    type("email", "half@typed");
    // Kept to compare addresses later: the same widget must still have the focus, which a page
    // rebuilt for the new language or theme would not manage even with its text restored.
    const QWidget* const field = find("email");

    setLanguage("ar");
    setDark(true);
    resize({360, 640});
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(textOf("email"), "half@typed");
    EXPECT_TRUE(shows("تسجيل الدخول"));
    EXPECT_TRUE(window().isRightToLeft());
    EXPECT_EQ(window().width(), 360);
    EXPECT_EQ(window().grab().toImage().pixel(1, 1), AppColors::scaffoldBg.dark);
}

TEST_F(SignIn, OnlySuspendingIsAPause)
{
    openWindow();
    signInAs();
    ASSERT_EVENTUALLY(sl.get<WebSocketClient>().isConnected());
    office.dropFeedClients();
    ASSERT_EVENTUALLY(!sl.get<WebSocketClient>().isConnected());
    const auto goThrough = [](Qt::ApplicationState state) {
        // Emits Qt's signal directly, since a test cannot really suspend the application.
        Q_EMIT qGuiApp->applicationStateChanged(state);
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    };

    goThrough(Qt::ApplicationInactive);
    goThrough(Qt::ApplicationHidden);
    clock.advance(1s);
    // Still only the message from signing in. Losing the focus or being hidden must not count as a
    // pause, so returning from them does not reconnect the dropped feed; returning from suspension
    // does, which brings the second message.
    EXPECT_EQ(office.feedMessages().size(), 1U);

    goThrough(Qt::ApplicationSuspended);
    ASSERT_EVENTUALLY(office.feedMessages().size() == 2);
    EXPECT_EQ(office.feedMessages().back()["locale"], "ar");
}

TEST_F(SignIn, AStepOnItsWayTakesNoSecondPress)
{
    openWindow();
    // The office holds this request unanswered until release(), which leaves time to press again
    // while it is on its way. The count of one shows that the second press sent nothing.
    office.failOnce("POST /dashboard/users/login", Fault::hang());
    type("email", sample::newcomer);
    type("password", sample::password);
    press(Qt::Key_Return);
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    press(Qt::Key_Return);
    EXPECT_FALSE(find("loginButton")->isEnabled());
    clock.advance(1s);
    EXPECT_EQ(office.count("POST /dashboard/users/login"), 1);
    office.release();
    waitForPage(Routes::otp);
    office.failOnce("POST /dashboard/users/activate", Fault::hang());
    paste("1234");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    // The code is locked while it is being checked, so the digits on screen stay those that were
    // sent.
    press(Qt::Key_Backspace);
    EXPECT_EQ(textOf("code"), "1234");
    EXPECT_FALSE(find("verify")->isEnabled());
    clock.advance(1s);
    EXPECT_EQ(office.count("POST /dashboard/users/activate"), 1);
    office.release();
    waitForPage(Routes::cashDrawer);
}

class Apps : public Journey {
protected:
    void openApps()
    {
        openWindow();
        signInAs(sample::owner);
        rootNavigatorKey->pushNamed(Routes::apps);
    }

    // Reads the session's rights, not the screen. Needs a signed-in user whose apps are loaded.
    static bool cashierUsable() { return sl.get<auth::AuthBloc>().state().apps->isUsable("cashier"); }
};

TEST_F(Apps, UninstallingAsksFirstAndTheSessionFollowsEvenAfterTheScreenClosed)
{
    openApps();
    tap("uninstall_cashier");
    EXPECT_EQ(textOf("dialogMessage"), said("uninstallCashierWarning"));
    // Escape must cancel without uninstalling; otherwise the same button would not be there for
    // the next tap.
    press(Qt::Key_Escape);
    tap("uninstall_cashier");
    tap("dialogConfirm");
    waitFor("install_cashier");
    ASSERT_EVENTUALLY(!cashierUsable());

    office.failOnce("POST /dashboard/apps/install", Fault::hang());
    tap("install_cashier");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    EXPECT_FALSE(find("refresh")->isEnabled());
    // Leaves while the install is still unanswered, so the result must reach the session without
    // the screen that asked for it.
    tap("back");
    office.release();
    ASSERT_EVENTUALLY(cashierUsable());
}

TEST_F(Apps, AFailedLoadOffersARetry)
{
    // Set before signing in so that it hits the first load, and only once, so that the retry
    // succeeds.
    office.failOnce("GET /dashboard/apps", Fault::error(500));
    openApps();
    waitForText(said("appsLoadFailed"));
    tap("retry");
    waitFor("uninstall_cashier");
}

} // namespace
} // namespace vantrel::test
