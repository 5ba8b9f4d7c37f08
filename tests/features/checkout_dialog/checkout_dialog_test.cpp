/*
 * Works the checkout dialog through its widgets, from phone width to desktop. The tests type and
 * tap by object path, read back texts and visibility, and confirm to see which payment data
 * reaches the simulated office. Many start from a cart of 115 SAR, so change, splits and shortages
 * are worked out from that total. Office state and faults have to be set before the step that
 * requests them, and held requests stay open until the test releases them.
 */
#include "features/checkout_dialog/dialog_fixture.h"

#include "app/platform_layers.h"

#include "features/cart/presentation/cart_bloc.h"
#include "features/checkout/presentation/dialog/payment_method_tabs.h"
#include "shared/navigation/overlays.h"

#include <QAbstractButton>

namespace vantrel::test {
namespace {

using CheckoutDialog = CheckoutDialogFixture;

bool isSelected(const QString& path)
{
    // The cast is unchecked, so the path has to name a button.
    return static_cast<QAbstractButton&>(waitFor(path)).isChecked();
}

TEST_F(CheckoutDialog, AShortCashAmountWarnsAndBlocksButAnEmptyOneIsExact)
{
    beginCheckout();
    checkout::chooseMethod("cash");
    // Arabic digits and decimal sign are turned into Latin ones, and the blank and letter are
    // dropped. The result, 114.99, is one halala short of 115.
    type("cashPaid", "١١٤٫٩٩ x");
    EXPECT_EQ(textOf("cashPaid"), "114.99");
    EXPECT_TRUE(isInView("shortPayment"));
    EXPECT_FALSE(canPay());

    type("cashPaid", "115");
    // At exactly 115 there is neither a shortage nor change to show.
    EXPECT_FALSE(find("shortPayment") || find("changeDue"));
    type("cashPaid", "");
    checkout::confirm();
    // An empty field is sent as the full total, not as zero.
    EXPECT_EQ(office.lastRequest(makeOrder).json["paymentData"]["cashPaid"], 115);
}

TEST_F(CheckoutDialog, EachHalfOfASplitFillsTheOther)
{
    beginCheckout();
    checkout::chooseMethod("cash-card");
    // Two empty halves block payment without a warning, as nothing wrong has been typed yet.
    EXPECT_FALSE(canPay() || find("shortPayment"));

    // 120 is more than the total, so no card amount is left to fill in and that half stays empty.
    type("cashPaid", "120");
    EXPECT_EQ(textOf("cardPaid"), "");
    type("cardPaid", "15.5");
    // 115 less 15.50. The half typed last wins and overwrites the 120.
    EXPECT_EQ(textOf("cashPaid"), "99.50");
    checkout::chooseMethod("cash");
    // Leaving the split keeps the cash amount, while entering it again starts with an empty one.
    EXPECT_EQ(textOf("cashPaid"), "99.50");
    checkout::chooseMethod("cash-card");
    EXPECT_EQ(textOf("cashPaid"), "");

    type("cashPaid", "30");
    EXPECT_EQ(textOf("cardPaid"), "85.00");
    checkout::confirm();
    Json paid = office.lastRequest(makeOrder).json["paymentData"];
    EXPECT_EQ(paid["cashPaid"], 30);
    EXPECT_EQ(paid["networkPaid"], 85);
}

TEST_F(CheckoutDialog, APlatformRepricesTheCartAndDropsItsCoupon)
{
    prepareSale();
    addToCart(sample::shawarma);
    await(cart().selectCoupon(sample::fixedCoupon));
    checkout::open();
    EXPECT_EQ(textOf("summaryDiscount"), "-15.00 SAR");
    EXPECT_FALSE(find("method:pay-later"));

    checkout::chooseMethod("delivery-app");
    // The method alone is not enough: payment stays blocked until a platform is chosen. The
    // discount goes at once, before any platform prices apply.
    EXPECT_FALSE(canPay() || find("platform:mrsool") || find("summaryDiscount"));
    EXPECT_EQ(textOf("platformNotes"), said("deliveryAppPaidInfo") + ' ' + said("deliveryAppNoDiscount"));

    checkout::choosePlatform("keeta");
    // Choosing the method again must not clear the platform already picked.
    checkout::chooseMethod("delivery-app");
    EXPECT_TRUE(isSelected("platform:keeta"));
    EXPECT_TRUE(shows("Keeta are 10%") && shows("own price on Keeta"));
    EXPECT_TRUE(isInView("platformNotes"));
    EXPECT_EQ(textOf("summaryTotal"), "151.50 SAR");

    checkout::close();
    // The platform's prices last as long as the dialog. The cart gets its own back after closing,
    // not necessarily at once, hence the wait.
    waitUntil([] { return cart().total() == 120; }, "the cart's ordinary price");
}

TEST_F(CheckoutDialog, TheOnlyPlatformIsPickedWithItsChip)
{
    // Set before the dialog opens, so that it finds a single platform on offer.
    office.state().restaurant["deliveryApps"] = Json::array({{{"key", "jahez"}, {"offered", true}}});
    beginCheckout();
    checkout::chooseMethod("delivery-app");
    checkout::confirm();
    // The order carries the platform's own key as payment type, not "delivery-app".
    EXPECT_EQ(office.lastRequest(makeOrder).json["paymentData"]["type"], "jahez");
}

TEST_F(CheckoutDialog, DineInNeedsAFreeTableAndMayBePaidLater)
{
    office.state().branch(sample::mainBranch)["internalServiceFees"] = 10;
    // A waiter's order occupies the first table, so the picker has a taken one to show.
    office.call(sample::waiter, "POST", "/dashboard/cashier/make-order", sample::tableRound());
    beginCheckout();
    tap("orderType:internal");
    // Tables belong to a floor, so the field stays disabled until a floor is picked.
    EXPECT_FALSE(waitFor("tableField").isEnabled());
    EXPECT_FALSE(find("method:delivery-app"));
    EXPECT_EQ(textOf("summaryServiceFee"), "11.50 SAR");
    // Paying without a table has to be refused with a message that is scrolled into view.
    checkout::submit();
    EXPECT_EQ(textOf("checkoutError"), "يرجى اختيار الطابق والطاولة");
    EXPECT_TRUE(isInView("checkoutError"));

    tap("floorField");
    tap("pick:floor-1");
    tap("tableField");
    // A taken table stays in the list, marked and disabled, so the cashier can see why it cannot
    // be picked.
    EXPECT_EQ(textOf("pick:table-1-1"), "Table 1 (" + said("unavailable") + ')');
    EXPECT_FALSE(waitFor("pick:table-1-1").isEnabled());
    tap("pick:table-1-9");
    EXPECT_EQ(textOf("checkoutSubtitle"), "1 item(s) · " + said("typeInternal") + " · Floor 1 · Table 9");

    checkout::chooseMethod("pay-later");
    EXPECT_TRUE(find("paidLaterNotice"));
    // Paying later drops the service fee shown a moment ago, which is why the button reads 115.00.
    EXPECT_FALSE(find("summaryServiceFee") || find("cashPaid"));
    EXPECT_EQ(textOf("confirmPayment"), said("saveOrderPayLater") + " 115.00 SAR");
    checkout::confirm();
    EXPECT_EQ(office.lastRequest(makeOrder).json["dineIn"]["tableId"], "table-1-9");
}

TEST_F(CheckoutDialog, FloorsThatDidNotLoadCanBeFetchedAgain)
{
    // Fails on each request, so a repeat made before the fault is cleared cannot hide the error.
    office.failAlways("/dashboard/floors", Fault::error(500));
    beginCheckout();
    tap("orderType:internal");
    waitForText(said("tablesNotLoaded"));
    EXPECT_FALSE(find("floorField"));

    office.clearFaults();
    tap("retryFloors");
    EXPECT_EQ(textOf("floorField"), said("selectFloor"));
}

TEST_F(CheckoutDialog, NotesGrowAndStayInTheCartUntilEdited)
{
    prepareSale();
    // Set before opening, to show that the dialog takes over an existing note and does not blank
    // it.
    cart().setOrderNotes("From the held order");
    checkout::open();
    EXPECT_EQ(cart().data().orderNotes, "From the held order");

    // Measured with a one-line note; the four pasted lines must need more room than this.
    const int threeLines = waitFor("orderNotes").height();
    tap("orderNotes");
    paste(" a\nb\nc\nd");
    // The paste replaces the old note and reaches the cart unaltered, leading blank included.
    EXPECT_EQ(cart().data().orderNotes, " a\nb\nc\nd");
    EXPECT_GT(waitFor("orderNotes").height(), threeLines);
    type("orderNotes", "");
    // A cleared note becomes no note at all, not an empty string.
    EXPECT_EQ(cart().data().orderNotes, std::nullopt);
}

TEST_F(CheckoutDialog, WaitsForADiscountThatIsBeingApplied)
{
    beginCheckout();
    office.failOnce("/dashboard/cashier/apply-coupon", Fault::hang());
    // Sent as an event and not awaited: the coupon request hangs, so waiting here would never end.
    sl.get<cart::CartBloc>().add(cart::CartCouponSelected{sample::fixedCoupon});
    awaitHeldRequest();
    waitForText(said("discountPending"));
    EXPECT_FALSE(canPay());

    office.release();
    // 115 less the coupon's 15. Paying earlier would have charged a total about to change.
    waitForText(said("checkout") + " 100.00 SAR");
    EXPECT_TRUE(canPay());
}

TEST_F(CheckoutDialog, WhatWasTypedSurvivesEveryChangeOfForm)
{
    beginCheckout({1000, 720});
    checkout::chooseMethod("cash");
    type("cashPaid", "200");
    // The two widgets can have different parents, so both positions are mapped to the window
    // before their x values are compared.
    const auto isBesideTheSummary = [] {
        const QWidget& total = waitFor("summaryTotal");
        return waitFor("method:cash").mapTo(&window(), QPoint{}).x() > total.mapTo(&window(), QPoint{}).x();
    };
    EXPECT_TRUE(isBesideTheSummary());

    // At 900 wide the methods no longer sit beside the summary, but the quick amounts are still
    // absent. They appear at 599.
    resize({900, 720});
    EXPECT_FALSE(isBesideTheSummary());
    EXPECT_FALSE(find("quickCash:exact"));
    resize({599, 720});
    // The typed 200 selects the matching quick amount in the new form, and the change is still 200
    // less 115.
    EXPECT_TRUE(isSelected("quickCash:200"));
    EXPECT_EQ(textOf("changeDue"), "85.00 SAR");
}

TEST_F(CheckoutDialog, OnAPhoneAQuickAmountFillsTheCash)
{
    beginCheckout(phoneWindow);
    checkout::chooseMethod("cash");
    tap("quickCash:exact");
    EXPECT_EQ(textOf("cashPaid"), "115.00");
    // Replaces the exact amount, so that button has to lose its selection. Change is 150 less 115.
    tap("quickCash:150");
    EXPECT_FALSE(isSelected("quickCash:exact"));
    EXPECT_EQ(textOf("changeDue"), "35.00 SAR");
    EXPECT_TRUE(isInView("changeDue"));
    EXPECT_EQ(textOf("confirmPayment"), said("confirmPayment") + " · 115.00 SAR");
    checkout::confirm();
    EXPECT_EQ(office.lastRequest(makeOrder).json["paymentData"]["cashPaid"], 150);
}

TEST_F(CheckoutDialog, OnAnArabicPhoneFourMethodsShareTheRowAndFiveScroll)
{
    setLanguage("ar");
    beginCheckout(phoneWindow);
    EXPECT_TRUE(isInView("method:cash") && isInView("method:delivery-app"));
    checkout::close();

    // The sheet's callbacks hold these by reference, so they must outlive it; Escape closes it
    // before they go out of scope.
    Var<QString> amount;
    QString picked;
    spawn(showSheet(&window(), {}, [&](const Closer<>&) {
        // Built directly in order to allow paying later, which adds a fifth method to the four
        // that fit the row.
        return new vantrel::checkout::PaymentMethodTabs({.cashController = amount,
                                                         .cardController = amount,
                                                         .onMethodSelected = [&](const QString& key) { picked = key; },
                                                         .allowPayLater = true,
                                                         .deliveryApps = DeliveryApps::listed(),
                                                         .phoneLayout = true});
    }));
    settle();
    // Out of sight at first, yet it can still be chosen and reports its key.
    EXPECT_FALSE(isInView("method:delivery-app"));
    checkout::chooseMethod("delivery-app");
    EXPECT_EQ(picked, "delivery-app");
    press(Qt::Key_Escape);
}

/// A card terminal that approves every charge at once.
struct ApprovingTerminal : CardTerminal {
    bool isReady() const override { return true; }

    Task<Json> purchase(qint64 halalas) override
    {
        charged.append(halalas);
        // Finishes without waiting, so the dialog's sale can run straight through confirm.
        co_return Json{{"transactionStatus", "APPROVED"}, {"transactionId", "txn-1"}};
    }

    QList<qint64> charged;
};

class CheckoutOnATerminal : public CheckoutDialogFixture {
protected:
    void adjustPlatform(PlatformLayers& platform) override
    {
        platform.cardTerminal.reset(terminal = new ApprovingTerminal);
    }

    ApprovingTerminal* terminal = nullptr;
};

TEST_F(CheckoutOnATerminal, OnAPhoneTheTerminalTakesWhatTheCashLeaves)
{
    beginCheckout(phoneWindow);
    checkout::chooseMethod("cash-card");
    // With no cash typed yet, the terminal is due the whole total.
    EXPECT_EQ(textOf("nearpayAmount"), "115.00 SAR");
    type("cashPaid", "15");
    // The terminal takes the remainder by itself, so there is no card amount to type: 115 less 15
    // is the 100.00 shown and the 10000 halalas charged.
    EXPECT_FALSE(find("cardPaid"));
    EXPECT_EQ(textOf("nearpayAmount"), "100.00 SAR");
    checkout::confirm();

    EXPECT_EQ(terminal->charged, QList<qint64>{10000});
    EXPECT_EQ(office.lastRequest(makeOrder).json["paymentData"]["cashPaid"], 15);
    EXPECT_EQ(office.count("POST /dashboard/cashier/orders/*/confirm"), 1);
}

} // namespace
} // namespace vantrel::test
