/*
 * Takes pictures of the branch picker and of the held orders, with states that would be slow to
 * reach by hand. Data is put straight into the office and the repositories, and taps are used
 * where the picture depends on them. The held orders are parked under a clock that is moved back
 * and forth, so that they show different ages.
 */
#include "screenshots/walk.h"

#include "features/cart/domain/cart_parking.h"
#include "features/cart/presentation/held_orders_sheet.h"
#include "features/menu/domain/use_cases.h"
#include "features/menu/presentation/branch_selector_dialog.h"
#include "shared/widgets/texts.h"

namespace vantrel::test {

TEST_P(Walk, BranchPicker)
{
    office.state().branches.push_back(
        {{"_id", "branch-airport"}, {"nameAR", "فرع المطار"}, {"nameEN", "Airport"}, {"availability", 1}});
    open();
    signInAs(sample::owner);
    menu::showBranchSelectorDialog(&window());
    shot("branch-picker");

    // Puts something in the cart first, so that the other branch is picked while an order is in
    // progress.
    sl.get<cart::CartRepository>().addItem({.product = {.id = sample::water}});
    tap(QString{"branch:"} + sample::secondBranch);
    shot("branch-switch");
}

TEST_P(Walk, HeldOrders)
{
    open();
    signInAs();
    // park below takes its products from the loaded menu; with an empty one it would add no lines.
    await(sl.get<menu::MenuRepository>().fetchMenu(sample::mainBranch));
    cart::showHeldOrdersSheet(&window(), currencySymbol());
    shot("held-orders-empty");

    auto& cart = sl.get<cart::CartRepository>();
    const auto park = [&](qsizetype lines, Duration ago) {
        // The slices do not overlap: 1 line starts at product 3, 3 lines at 9 and 5 lines at 15.
        for (const auto& product : sl.get<menu::MenuRepository>().products().mid(lines * 3, lines))
            cart.addItem({.product = product, .quantity = 2});
        const QDateTime today = now();
        // Parks at a moment in the past, then returns to the present, so the next order's age
        // counts from the same time.
        clock.setNow(today.addMSecs(-ago.count()));
        sl.get<cart::CartParking>().parkCart("5");
        clock.setNow(today);
        cart.clearCart();
    };
    park(1, 2h);
    // Set before the call, because park stores the cart as it stands and clears it afterwards.
    cart.setCustomerPhone("0501234567");
    park(3, 25min);
    cart.setOrderType("internal");
    cart.setDineIn(sample::groundFloor, sample::firstTable);
    park(5, 0min);
    shot("held-orders");

    tap("deleteHeld:2");
    shot("held-order-delete");
}

} // namespace vantrel::test
