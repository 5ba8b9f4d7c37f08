/*
 * Opens the dialog shell by itself over the login window and tries its ways out: the close button,
 * Escape and a tap outside. The tests set `busy` and `cardCharged` while the dialog is already
 * open, so the shell has to follow the change. `closes` counts runs of the `onClose` callback, not
 * closed dialogs.
 */
#include "features/checkout/presentation/dialog/pay_dialog_shell.h"

#include "shared/ui.h"
#include "support/journey.h"

namespace vantrel::test {
namespace {

using checkout::PayDialogShell;

class PayDialog : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        openWindow();
        waitFor("loginButton");
        show();
    }

    void show()
    {
        spawn(showDialog(&window(), PayDialogShell::frame("bill"), [this](const Closer<>& close) {
            const auto onClose = [this, close] {
                ++closes;
                close();
            };
            return new PayDialogShell({.title = "Table 4",
                                       .busy = busy,
                                       .onClose = onClose,
                                       .body = Gap{3000},
                                       .footer = Label{"Pay"}.named("footer"),
                                       .cardCharged = cardCharged});
        }));
        waitFor("bill");
    }

    Var<bool> busy;
    Var<bool> cardCharged;
    int closes = 0;
};

TEST_F(PayDialog, NothingClosesItWhileBusy)
{
    // Both are set so that busy has to win: with the charged card alone, Escape would bring up the
    // question.
    busy.set(true);
    cardCharged.set(true);
    settle();
    tap(waitFor("bill/close"));
    press(Qt::Key_Escape);
    tapOutside();
    EXPECT_TRUE(find("bill"));
    EXPECT_EQ(closes, 0);
}

TEST_F(PayDialog, AsksBeforeClosingOnAChargedCard)
{
    cardCharged.set(true);
    settle();
    press(Qt::Key_Escape);
    // Cancelling leaves the dialog open with a notice in it, which the second attempt below relies
    // on.
    tap("dialogCancel");
    EXPECT_EQ(textOf("cardChargedNotice"), said("cardChargedNoRecharge"));

    tap("bill/close");
    EXPECT_EQ(textOf("dialogTitle"), said("cardChargedCloseTitle"));
    tap("dialogConfirm");
    EXPECT_FALSE(find("bill"));
    EXPECT_EQ(closes, 1);
}

TEST_F(PayDialog, OtherwiseClosesAtOnceAndKeepsItsFooterInViewOfATallBody)
{
    // The body asks for 3000, far beyond the dialog's 612, so a footer laid out after it in the
    // same scrolled content would be out of sight.
    EXPECT_EQ(waitFor("bill").height(), 612);
    EXPECT_FALSE(waitFor("footer").visibleRegion().isEmpty());
    press(Qt::Key_Escape);
    EXPECT_FALSE(find("bill"));
    // Escape takes the dialog away without running `onClose`; only the button below brings the
    // count to 1.
    EXPECT_EQ(closes, 0);

    show();
    tap("bill/close");
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace vantrel::test
