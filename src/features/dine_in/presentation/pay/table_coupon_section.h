#pragma once

#include "features/cart/domain/cart_remote_data_source.h"
#include "runtime/action.h"
#include "runtime/json.h"
#include "shared/kit/node.h"

namespace vantrel::dine_in {

/// The coupon row of a table's payment: it checks the code typed on this device against the restaurant's coupons and
/// reports the discount on the bill. The check only advises; whatever the field holds is sent with the payment.
class TableCouponSection : public View {
public:
    struct Options {
        /// The dialog's; the section edits and reads it.
        Var<QString>& coupon;
        double grandTotal = 0;
        /// Told the discount in force whenever it may have changed: the applied coupon's, or 0.
        std::function<void(double)> onDiscount;
        Prop<bool> enabled = true;
        /// A code already in the field is checked as soon as the section is shown.
        bool autoApply = false;
    };
    TableCouponSection(Options options, cart::CartRemoteDataSource& remote);

private:
    void onCouponEdited(const QString& text);
    void report(double discount) const;
    void dropOutcome();
    void setField(const QString& text);

    Action applyCoupon();
    Task<> ensureCoupons();
    Action browseCoupons();
    Action openCouponsDialog();

    Node applyButton();
    Node codeField();
    Node browseButton();
    Node statusLine();
    QString rateLabel(const Json& coupon) const;

    Var<QString>& coupon_;
    double grandTotal_;
    std::function<void(double)> onDiscount_;
    Prop<bool> enabled_;
    cart::CartRemoteDataSource& remote_;

    Var<QList<Json>> coupons_;
    bool loaded_ = false;
    std::optional<QString> loadError_;
    Var<bool> browsing_;
    Var<bool> applying_;
    /// The discount of the coupon in force.
    Var<std::optional<double>> applied_;
    Var<std::optional<QString>> error_;
    /// The last check found no list, so the code goes to the server unchecked.
    Var<bool> unchecked_;
    QString lastText_;
};

} // namespace vantrel::dine_in
