/*
 * Photographs the way in, from the splash screen through a refused password and the code page to
 * the branch choice, and then the apps page with its dialog, toast and quantity pad. Server faults
 * are queued just before the step that should meet them.
 */
#include "screenshots/walk.h"

#include "shared/navigation/navigator.h"
#include "shared/widgets/quantity_pad.h"

namespace vantrel::test {

TEST_P(Walk, SignIn)
{
    // A token without a cached session keeps the splash screen waiting for the server.
    machine.secrets.insert("access_token", office.tokenFor());
    office.failOnce("/dashboard/users/auth", Fault::error(401).held());
    open();
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    shot("splash");
    // Set before the held answer is let go, so that a further try with the stored token is refused
    // too and the login page follows.
    office.refuseTokens();
    office.release();

    waitForPage(Routes::login);
    shot("login");
    type("email", sample::newcomer);
    type("password", "wrong");
    tap("loginButton");
    waitFor("authError");
    shot("login-refused");

    type("password", sample::password);
    tap("loginButton");
    waitForPage(Routes::otp);
    typeText("12");
    shot("code");
    tap("back");

    // Only the address is typed again; the password from the previous attempt is still in its
    // field.
    type("email", sample::owner);
    tap("loginButton");
    waitFor("allBranches");
    shot("branch-selection");
}

TEST_P(Walk, Apps)
{
    open();
    signInAs(sample::owner);
    rootNavigatorKey->pushNamed(Routes::apps);
    waitFor("uninstall_cashier");
    shot("apps");

    tap("uninstall_cashier");
    shot("dialog");
    office.failOnce("*", Fault::garbage(500));
    tap("dialogConfirm");
    waitFor("toast");
    shot("toast");
    clock.advance(4s);

    reportNetwork(false);
    // Spawned and not awaited, because the pad stays open for its picture and nobody answers it.
    spawn(showQuantityPad(&window(), 3, 8));
    shot("quantity-pad");
}

} // namespace vantrel::test
