/*
 * Drives the branch picker through a signed-in window and checks what a change of branch does to
 * the cart. Each test starts as the owner with one item in the cart, so an item count of 1 or 0
 * afterwards tells whether the cart was kept or emptied. The picker, the cart and the parked
 * orders are reached through the same service locator as the app's, so a tap in the dialog shows
 * up in the repositories.
 */
#include "features/cart/domain/cart_parking.h"
#include "features/menu/presentation/branch_selector_dialog.h"
#include "features/menu/presentation/menu_bloc.h"
#include "support/journey.h"

#include <QAbstractButton>

namespace vantrel::menu {
namespace {

using namespace test;

const QString mainEntry = QString{"branch:"} + sample::mainBranch;
const QString secondEntry = QString{"branch:"} + sample::secondBranch;

class BranchPicker : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        openWindow();
        signInAs(sample::owner);
        // A cart with something in it is what makes a switch ask first; the confirm and cancel
        // taps below rely on it.
        cart().addItem({.product = {.id = "tea"}});
    }

    static BranchRepository& branches() { return sl.get<BranchRepository>(); }
    static cart::CartRepository& cart() { return sl.get<cart::CartRepository>(); }
    static bool isHighlighted(const QString& entry)
    {
        // The cast to a reference throws if the entry is not a button, so a wrong widget fails the
        // test instead of reading as unchecked.
        return dynamic_cast<QAbstractButton&>(waitFor(entry)).isChecked();
    }
    static void openPicker() { showBranchSelectorDialog(&window()); }
};

TEST_F(BranchPicker, SwitchingAsksBeforeItEmptiesTheCartAndLeavesARecalledOrderParked)
{
    auto& parking = sl.get<cart::CartParking>();
    // Parks the tea and takes it straight back, so the cart holds an order that is also among the
    // parked ones.
    parking.recall(parking.parkCart());
    openPicker();
    EXPECT_TRUE(isHighlighted(mainEntry));
    tap(secondEntry);
    tap("dialogCancel");
    EXPECT_EQ(branches().selectedBranchId(), sample::mainBranch);
    EXPECT_EQ(cart().itemCount(), 1);

    // The picker is still open after the cancel, so the entry is tapped again without opening it
    // anew.
    tap(secondEntry);
    tap("dialogConfirm");
    waitUntilGone("branchSelector");
    EXPECT_EQ(branches().selectedBranchId(), sample::secondBranch);
    EXPECT_EQ(cart().itemCount(), 0);
    ASSERT_EVENTUALLY(!sl.get<MenuBloc>().state().isLoading);
    EXPECT_EQ(office.lastRequest("/dashboard/menu").param("branch"), sample::secondBranch);

    cart().addItem({.product = {.id = "coffee"}});
    parking.parkCart();
    // The recalled tea and the coffee: emptying the cart on the switch did not remove the first,
    // nor did parking the second replace it.
    EXPECT_EQ(sl.get<cart::HeldOrdersRepository>().orders().size(), 2);
}

TEST_F(BranchPicker, AllBranchesCostsTheCartOnlyWhenTheSellingBranchChanges)
{
    openPicker();
    tap("branchSelector/allBranches");
    openPicker();
    EXPECT_TRUE(isHighlighted("branchSelector/allBranches"));
    EXPECT_FALSE(isHighlighted(mainEntry));
    // The main branch was still the selling one under all branches, so this tap brings no question
    // and the cart stays.
    tap(mainEntry);
    EXPECT_FALSE(branches().allBranches());
    EXPECT_EQ(cart().itemCount(), 1);

    await(branches().selectBranch(sample::secondBranch));
    openPicker();
    tap("branchSelector/allBranches");
    // Coming from the second branch, all branches moves selling back to the main one, which is why
    // this time there is a confirmation.
    tap("dialogConfirm");
    EXPECT_TRUE(branches().allBranches());
    EXPECT_EQ(branches().selectedBranchId(), sample::mainBranch);
    EXPECT_EQ(cart().itemCount(), 0);
}

TEST_F(BranchPicker, AForcedPickOpensOnceAndOnlyAPickClosesIt)
{
    const Subscription prompt = promptBranchPickWhenNeeded(&window(), false, branches());
    EXPECT_FALSE(find("branchSelector"));
    await(branches().selectBranch(sample::secondBranch));
    office.state().branch(sample::secondBranch)["availability"] = 1;
    await(branches().fetchBranches(false));
    // A second fetch while the pick is still due must not stack another picker: the single tap
    // below has to leave none open.
    await(branches().fetchBranches());

    EXPECT_FALSE(isHighlighted(mainEntry));
    EXPECT_FALSE(waitFor(secondEntry).isEnabled());
    EXPECT_FALSE(find("branchSelector/close") || find("branchSelector/allBranches"));
    press(Qt::Key_Escape);
    tapOutside();
    tap(mainEntry);

    waitUntilGone("branchSelector");
    EXPECT_TRUE(branches().pickConfirmed());
    // A forced pick keeps the cart, though it moves from the second branch to the main one.
    EXPECT_EQ(cart().itemCount(), 1);
}

TEST_F(BranchPicker, AnEmptyListSaysSo)
{
    // Emptied on the server's side, so the list must be fetched again before the picker opens.
    office.state().branches.clear();
    await(branches().fetchBranches());
    openPicker();
    waitForText("No branches");
    EXPECT_FALSE(find("branchSelector/allBranches"));
}

} // namespace
} // namespace vantrel::menu
