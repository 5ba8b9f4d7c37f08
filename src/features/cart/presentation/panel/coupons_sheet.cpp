/*
 * Shows the restaurant's coupons in a sheet on a phone and in a dialog elsewhere, after asking the
 * cart bloc to fetch them. Both frames hold the same list view, which draws what the shared cart
 * state says: the coupons, a spinner, an error with a retry, or an empty notice. A tap sends the
 * coupon's code to that bloc and closes the frame, without waiting for the outcome.
 */
#include "features/cart/presentation/panel/coupons_sheet.h"

#include "features/cart/presentation/cart_bloc.h"
#include "shared/ui.h"
#include "shared/widgets/phone_sheet.h"

namespace vantrel::cart {
namespace {

QString codeOf(const Json& coupon)
{
    return json::textOf(json::at(coupon, "code")).value_or("");
}

QString worthOf(const Json& coupon)
{
    const double amount = json::textOf(json::at(coupon, "amount")).value_or("").toDouble();
    // An amount of 15 reads "15%" for the type "percentage"; with any other type it is shown as
    // money.
    return json::at(coupon, "type") == "percentage" ? QString::number(amount) + u'%' : money(amount)();
}

class CouponList : public View {
public:
    explicit CouponList(Closer<> close) : close_(std::move(close))
    {
        const Keyed body{[this] { return phase(); }, [this](Phase phase) { return bodyFor(phase); }};
        Scroll{body.minHeight(200)}.attachTo(this);
    }

private:
    enum class Phase { loading, failed, empty, listed };

    Phase phase() const
    {
        const CartState& cart = cart_.state();
        // Coupons come first, so as long as the state holds some, neither a running fetch nor a
        // failed one hides them.
        if (!cart.coupons.isEmpty())
            return Phase::listed;
        if (cart.isLoadingCoupons)
            return Phase::loading;
        return cart.couponError ? Phase::failed : Phase::empty;
    }

    Node bodyFor(Phase phase)
    {
        switch (phase) {
        case Phase::loading: return AppLoading{};
        case Phase::failed: return failure();
        case Phase::empty: return EmptyState{{.icon = Icons::confirmationNumberOutlined, .title = tr("noCoupons")}};
        case Phase::listed: break;
        }
        return Column{}
            .each(select(cart_, &CartState::coupons), codeOf, [this](Prop<Json> coupon) { return tile(coupon); })
            .spacing(8)
            .padding(16);
    }

    Node failure()
    {
        const AppTextButton retry{{.label = tr("retry"), .icon = Icons::refresh, .onPressed = [this] {
                                       cart_.add(CartCouponsFetchRequested{});
                                   }}};
        return EmptyState{{.icon = Icons::cloudOffOutlined,
                           .title = [this] { return cart_.state().couponError.value_or(""); },
                           .action = retry.named("retry")}};
    }

    Node tile(const Prop<Json>& coupon)
    {
        // Read once, which fits the code's use as the key of the list; the worth below is read
        // through the prop whenever the pill evaluates it.
        const QString code = codeOf(coupon());
        const auto pick = [this, code] {
            // The event goes out before the close, as closing may take this view down.
            cart_.add(CartCouponSelected{code});
            close_();
        };
        const Node content =
            Row{
                IconTile{{.icon = Icons::localOfferOutlined}},
                Label{code, {.role = TextRole::figure, .maxLines = 1}}.expanded(),
                Pill{[coupon] { return worthOf(coupon()); }, AppColors::success, AppColors::successBg, 14_sp},
            }
                .spacing(12)
                .padding(12, 10);
        return Tappable{{.decoration = AppDecor::inset(), .onTap = pick}, content}.named("coupon:" + code);
    }

    Closer<> close_;
    CartBloc& cart_ = BlocScope::of<CartBloc>();
};

Node asSheet(const Closer<>& close)
{
    return Column{PhoneSheetHeader{{.title = tr("availableCoupons"), .onClose = close}},
                  Node{new CouponList(close)}.expanded()};
}

Node asDialog(const Closer<>& close)
{
    return Column{
        DialogHeader{{.icon = Icons::confirmationNumberOutlined, .title = tr("availableCoupons"), .onClose = close}},
        Node{new CouponList(close)}.expanded()};
}

} // namespace

void showCouponsSheet(QWidget* context)
{
    // Asked for at each opening, even when the cart still holds coupons from an earlier one.
    BlocScope::of<CartBloc>().add(CartCouponsFetchRequested{});
    if (isPhone())
        spawn(showSheet(context, PhoneSheetFrame("couponsSheet"), asSheet));
    else
        spawn(showDialog(context, {.name = "couponsSheet", .maxHeightShare = 0.8}, asDialog));
}

} // namespace vantrel::cart
