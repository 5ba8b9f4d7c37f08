#pragma once

#include "features/dine_in/presentation/pay/pay_table_dialog.h"
#include "features/tables/domain/held_card_charges.h"
#include "features/tables/domain/tables_repository.h"
#include "support/journey.h"

namespace vantrel::test {

/// A signed-in cashier with an open drawer, and the pay dialog opened straight over a table's bill as the server has
/// it.
class PayTableFixture : public Journey {
protected:
    static constexpr auto makeOrder = "POST /dashboard/cashier/make-order";
    static constexpr auto payBill = "POST /dashboard/cashier/grouped-orders/*/pay";
    static constexpr auto readBill = "GET /dashboard/floors/*/tables/*/current-orders";
    static constexpr auto listCoupons = "GET /dashboard/coupons";
    static constexpr auto& ground = sample::groundFloor;
    static constexpr auto& first = sample::firstTable;

    void SetUp() override
    {
        Journey::SetUp();
        if (hasDrawer)
            office.openDrawer();
        openWindow(size);
        signInAs();
    }

    static tables::TablesRepository& tables() { return sl.get<tables::TablesRepository>(); }
    static tables::HeldCardCharges& held() { return sl.get<tables::HeldCardCharges>(); }

    /// Seats a round on the first table, as another till would.
    void book(const std::string& productId = sample::lambKebab, int quantity = 1)
    {
        office.call(sample::cashier, "POST", "/dashboard/cashier/make-order",
                    sample::tableRound(productId, quantity, first));
    }

    /// Reads the first table's bill and opens the dialog over it.
    void openDialog()
    {
        await(tables().fetchFloors(sample::mainBranch));
        await(tables().openTableSession(ground, first));
        const tables::TableSessionEntity bill = tables().currentSession().value();
        billKey = tables::HeldCardCharges::tableBill(bill.currentGroupId, bill.id);
        answer.emplace(dine_in::showPayTableDialog(
            &window(), bill, [this](double amount, QString tag) { return chargeCard(amount, std::move(tag)); }));
        waitFor("payTableDialog");
        settle();
    }

    Task<checkout::NearpayChargeResult> chargeCard(double amount, QString tag)
    {
        charges.append({amount, tag});
        co_return checkout::NearpayChargeResult{.kind = checkout::NearpayChargeResult::Kind::failed,
                                                .errorMessage = "no terminal"};
    }

    /// The dialog's answer once it has closed.
    bool closedWith()
    {
        waitUntilGone("payTableDialog");
        return await(std::move(*answer));
    }

    /// Applies a code and waits for its outcome.
    static void applyCoupon(const QString& code)
    {
        type("tableCouponCode", code);
        tap("applyCoupon");
        waitUntil([] { return !textOf("tableCouponStatus").isEmpty(); }, "the coupon's outcome");
    }

    /// The first table's bill as the server sends it.
    Json billAnswer()
    {
        return office
            .call(sample::cashier, "GET",
                  "/dashboard/floors/" + QString{ground} + "/tables/" + QString{first} + "/current-orders")
            .json();
    }

    static bool canPay() { return waitFor("payTableButton").isEnabled(); }
    Json paymentData() const { return office.lastRequest(payBill).json["paymentData"]; }

    bool hasDrawer = true;
    QSize size = desktopWindow;
    QString billKey;
    std::optional<Task<bool>> answer;
    QList<std::pair<double, QString>> charges;
};

} // namespace vantrel::test
