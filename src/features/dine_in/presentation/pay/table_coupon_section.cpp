/*
 * Checks a coupon code against the restaurant's list and tells its owner the discount in force.
 * Typing, clearing, applying and picking from the list all meet in one shared text variable; a
 * real edit withdraws the discount, and a check sets it again. The list is fetched on first need
 * and kept after a success, while a failed fetch is tried again at the next need. When no list can
 * be had, the code stays in the field marked as unchecked, with a discount of 0.
 */
#include "features/dine_in/presentation/pay/table_coupon_section.h"

#include "core/network/error_mapper.h"
#include "core/utils/json_number.h"
#include "features/tables/domain/table_coupon_check.h"
#include "runtime/clock.h"
#include "shared/ui.h"
#include "shared/widgets/bottom_notice_bar.h"

namespace vantrel::dine_in {
namespace {

using tables::TableCouponCheck;

// A fetch that takes longer counts as failed, so the code ends up as unchecked instead of blocking
// the payment.
constexpr Duration couponsLimit = 8s;
constexpr int controlHeight = 44;

// Gives an empty text when there is no usable code, which applyCoupon() takes as a reason to leave
// the field alone.
QString codeOf(const Json& coupon)
{
    return json::textOf(json::at(coupon, "code")).value_or(QString{});
}

QString fixed(double amount)
{
    return QString::number(amount, 'f', 2);
}

void notify(QWidget* context, const QString& message)
{
    BottomNoticeBar::show(context, message, {.duration = 2500ms});
}

} // namespace

TableCouponSection::TableCouponSection(Options options, cart::CartRemoteDataSource& remote)
    : coupon_(options.coupon),
      grandTotal_(options.grandTotal),
      onDiscount_(std::move(options.onDiscount)),
      enabled_(std::move(options.enabled)),
      remote_(remote),
      lastText_(options.coupon.get())
{
    // Follows each change of the field, whoever makes it. As lastText_ starts with the same text,
    // the first run changes nothing. The reads inside onCouponEdited are untracked, so a new
    // outcome does not trigger this binding.
    bind(this, [this] {
        const QString text = coupon_();
        const Untracked untracked;
        onCouponEdited(text);
    });
    // Waits until the section is shown and checks again that it is enabled and has a code, as
    // either may have changed by then.
    if (options.autoApply) {
        onceShown([this] {
            if (enabled_() && !coupon_().trimmed().isEmpty())
                applyCoupon();
        });
    }

    Column{
        Row{applyButton(), codeField().expanded(), browseButton()}.spacing(8),
        statusLine(),
    }
        .spacing(6)
        .attachTo(this);
}

void TableCouponSection::report(double discount) const
{
    if (onDiscount_)
        onDiscount_(discount);
}

void TableCouponSection::dropOutcome()
{
    // Clears all three outcomes, as at most one of them may be set. It does not report, so a
    // caller that drops an applied coupon must also report 0.
    applied_.set(std::nullopt);
    error_.set(std::nullopt);
    unchecked_.set(false);
}

/// Changes the field without counting it as the cashier's edit.
void TableCouponSection::setField(const QString& text)
{
    // The order matters: setting coupon_ runs the binding, which must already find the same text
    // in lastText_, or it would treat the change as an edit and drop the outcome.
    lastText_ = text;
    coupon_.set(text);
}

// Cursor moves leave the text as it was; any real edit takes the discount away until the code is checked again.
void TableCouponSection::onCouponEdited(const QString& text)
{
    if (text == lastText_)
        return;
    lastText_ = text;
    // Read before dropOutcome() clears it. The owner hears of an edit just when there was a
    // discount to take back.
    const bool hadCoupon = applied_.get().has_value();
    dropOutcome();
    if (hadCoupon)
        report(0);
}

Action TableCouponSection::applyCoupon()
{
    const QString code = coupon_.get().trimmed();
    // Applying a blank field means no coupon: the old outcome goes and the bill is due in full
    // again.
    if (code.isEmpty()) {
        dropOutcome();
        report(0);
        co_return;
    }

    applying_.set(true);
    const bool hadCoupon = applied_.get().has_value();
    // The old discount is withdrawn before the wait, so a payment made while the list loads does
    // not count on a coupon that is being checked anew.
    dropOutcome();
    if (hadCoupon)
        report(0);

    co_await ensureCoupons();
    // Typed over while the list loaded: the check for the new code settles it.
    if (coupon_.get().trimmed() != code) {
        applying_.set(false);
        co_return;
    }
    // Without a list the code can be neither accepted nor refused. It stays in the field with no
    // discount, which the payment dialog accepts for cash but not for a card charge.
    if (!loaded_) {
        applying_.set(false);
        unchecked_.set(true);
        co_return;
    }

    const TableCouponCheck check = tables::checkTableCoupon(coupons_.get(), code, grandTotal_);
    if (check.outcome == TableCouponCheck::Outcome::applied) {
        // Shown as the coupon's own code, whatever the letter case or blanks typed.
        const Json* match = tables::findTableCoupon(coupons_.get(), code);
        // Typing " save10 " for a coupon listed as SAVE10 puts SAVE10 into the field. It goes
        // through setField so that the correction does not count as an edit.
        if (const QString own = match ? codeOf(*match) : QString{}; !own.isEmpty() && own != coupon_.get())
            setField(own);
    } else if (check.fieldText) {
        // The check may also ask for another text in the field when the code was not applied.
        setField(*check.fieldText);
    }
    applying_.set(false);
    // Set after the field has its final text. Exactly one outcome follows: unchecked, a discount,
    // or an error key.
    if (check.outcome == TableCouponCheck::Outcome::unverified)
        unchecked_.set(true);
    else if (check.outcome == TableCouponCheck::Outcome::applied)
        applied_.set(check.discount);
    else
        error_.set(check.errorKey());
    // Each finished check reports, also a refused one. With a discount of 15 on a bill of 115 the
    // owner gets 15 and asks for 100; otherwise it gets 0.
    report(applied_.get().value_or(0));
}

Task<> TableCouponSection::ensureCoupons()
{
    // Once loaded, the list is kept as long as the section lives, so later checks and browsing
    // need no request.
    if (loaded_)
        co_return;
    try {
        const Json reply = co_await withTimeout(remote_.fetchCoupons(), couponsLimit);
        const Json& listed = json::at(reply, "coupons");
        // A null entry counts as an empty list, but any other type is an error and leaves the
        // section without a list, so codes become unchecked rather than refused.
        if (!listed.is_null() && !listed.is_array())
            throw JsonError("\"coupons\" is not a list");
        QList<Json> coupons;
        if (listed.is_array()) {
            for (const Json& coupon : listed) {
                // Entries that are not objects are skipped, so one bad entry does not cost the
                // whole list.
                if (coupon.is_object())
                    coupons.append(coupon);
            }
        }
        coupons_.set(std::move(coupons));
        loaded_ = true;
        loadError_.reset();
    } catch (const std::exception& failure) {
        // The failure does not reach the caller, which must look at loaded_ instead. The text is
        // kept for browseCoupons() to show.
        loadError_ = ErrorMapper::friendly(failure);
    }
}

Action TableCouponSection::browseCoupons()
{
    // The spinner appears just when a fetch is needed; with a loaded list the dialog opens at
    // once.
    if (!loaded_) {
        browsing_.set(true);
        co_await ensureCoupons();
        browsing_.set(false);
    }
    if (loaded_ || !loadError_) {
        // An empty list is a successful answer and gets its own notice, apart from the text of a
        // failed fetch.
        if (coupons_.get().isEmpty())
            notify(this, tr("noCoupons"));
        else
            openCouponsDialog();
    } else {
        notify(this, *loadError_);
    }
}

Action TableCouponSection::openCouponsDialog()
{
    // The dialog's result is the picked code. The close button passes none, which leaves field and
    // discount untouched.
    const auto build = [this](const Closer<QString>& close) -> Node {
        const Node title = Row{Icon{Icons::localOfferOutlined, 22_sp, AppColors::success},
                               Label{tr("availableCoupons"), {.role = TextRole::section}}.expanded(),
                               AppIconButton{{.icon = Icons::close,
                                              .tooltip = tr("close"),
                                              .style = AppIconButtonStyle::ghost,
                                              .size = 40_r,
                                              .onPressed = [close] { close(); }}}
                                   .named("close")}
                               .spacing(10)
                               .padding(16, 12);
        const auto row = [this, close](const Prop<Json>& coupon) -> Node {
            // The code serves as list key, label and result of the row, so it is read once when
            // the row is built.
            const QString code = codeOf(coupon());
            const Node content =
                Row{Pill{code, AppColors::success, AppColors::successBg, 14_sp}, Spacer{},
                    Label{[this, coupon] { return rateLabel(coupon()); }, {.role = TextRole::figure, .maxLines = 1}}
                        .leftToRight()}
                    .spacing(12)
                    .padding(12, 10);
            return Tappable{{.label = code, .decoration = AppDecor::inset(), .onTap = close.with(code)}, content}.named(
                "tableCoupon:" + code);
        };
        const Node list = Scroll{
            Column{}.each([this] { return coupons_.get(); }, codeOf, row).spacing(8).padding(Insets{16, 0, 16, 16})};
        return Column{title, list.expanded()};
    };
    const DialogOptions frame{.name = "tableCouponsDialog", .width = 460_w};
    const std::optional<QString> picked = co_await showDialog<QString>(this, frame, build);
    if (!picked)
        co_return;
    // The check that follows settles the outcome, so the pick does not count as an edit that drops it.
    setField(*picked);
    // Also takes back the discount of an earlier coupon, which setField left in force.
    applyCoupon();
}

QString TableCouponSection::rateLabel(const Json& coupon) const
{
    // An amount that cannot be read shows as 0. An amount of 10 reads 10% for a percentage coupon
    // and 10.00 with the currency symbol for any other type.
    const double amount = JsonNumber::money(json::at(coupon, "amount")).value_or(0);
    if (json::at(coupon, "type") == "percentage")
        return QString::number(amount, 'f', 0) + "%";
    return fixed(amount) + " " + currencySymbol()();
}

Node TableCouponSection::applyButton()
{
    // One condition drives both the enabled state and the colours, so the button cannot look
    // active while it is off.
    const auto canApply = [this] { return !applying_() && !coupon_().trimmed().isEmpty() && enabled_(); };
    return AppButton{{.label = tr("applyCoupon"),
                      .enabled = canApply,
                      .isLoading = [this] { return applying_(); },
                      .fullWidth = false,
                      .height = controlHeight,
                      .backgroundColor = [=] { return canApply() ? AppColors::success : AppColors::disabledBg; },
                      .foregroundColor = [=] { return canApply() ? AppColors::white : AppColors::mutedText; },
                      .fontSize = 14_sp,
                      .onPressed = [this] { applyCoupon(); }}}
        .named("applyCoupon");
}

Node TableCouponSection::codeField()
{
    // Clears coupon_ directly and not through setField, so it counts as an edit and takes the
    // discount away.
    const AppIconButton clear{{.icon = Icons::close,
                               .tooltip = tr("close"),
                               .style = AppIconButtonStyle::ghost,
                               .size = 32,
                               .iconSize = 18_sp,
                               .onPressed = [this] { coupon_.set({}); }}};
    return TextField{
        coupon_,
        {.name = "tableCouponCode",
         .hint = tr("couponCode"),
         .icon = Icons::localOfferOutlined,
         .trailing =
             clear.visible([this] { return !coupon_().trimmed().isEmpty() && enabled_(); }).named("clearTableCoupon"),
         .style = {.size = 14_sp, .ltr = true},
         .height = controlHeight,
         .border = [this] { return applied_() ? AppColors::success : AppColors::inputBorder; },
         .enabled = enabled_,
         .keyboard = Qt::ImhNoPredictiveText,
         .onSubmitted = [this] { applyCoupon(); }}};
}

Node TableCouponSection::browseButton()
{
    // The spinner stands in for the icon while the list loads, and the button is off for that
    // time, so a second tap does not start another fetch.
    const Node content = When{[this] { return browsing_(); }, [] { return Center{Spinner{18}}; },
                              [] { return Center{Icon{Icons::listAlt, 22_sp, AppColors::secondaryText}}; }};
    return Tappable{{.label = tr("availableCoupons"),
                     .enabled = [this] { return !browsing_() && enabled_(); },
                     .decoration = {.fill = AppColors::subtleBg, .border = AppColors::borderColor, .radius = 12},
                     .onTap = [this] { browseCoupons(); }},
                    content}
        .size(controlHeight)
        .tooltip(tr("availableCoupons"))
        .named("browseTableCoupons");
}

Node TableCouponSection::statusLine()
{
    const auto line = [](Icons icon, Color color, Text text) -> Node {
        return Row{Icon{icon, 18_sp, color},
                   Label{std::move(text), {.role = TextRole::label, .color = color}}.expanded()}
            .spacing(6);
    };
    enum class Status { none, applied, unchecked, refused };
    // The order sets which outcome is shown; a refusal comes last and no outcome leaves the line
    // empty.
    const auto status = [this] {
        if (applied_())
            return Status::applied;
        if (unchecked_())
            return Status::unchecked;
        return error_() ? Status::refused : Status::none;
    };
    // The line is rebuilt when the status changes kind. A new discount or error within the same
    // status is picked up by the text lambdas, which read the variables themselves.
    return Keyed{status,
                 [this, line](Status shown) -> Node {
                     switch (shown) {
                     case Status::none: return {};
                     case Status::applied:
                         // The discount is shown as a deduction, 15 as -15.00 with the currency
                         // symbol.
                         return line(Icons::checkCircle, AppColors::success,
                                     tr("discount") + ": " +
                                         Text{[this] { return withSymbol("-" + fixed(applied_().value_or(0)))(); }});
                     case Status::unchecked:
                         return line(Icons::hourglassTop, AppColors::warning, tr("couponUnverifiedNow"));
                     case Status::refused:
                         return line(Icons::errorOutline, AppColors::danger, Text{[this] {
                                         return tr(ErrorMapper::translationKey(error_().value_or(QString{})))();
                                     }});
                     }
                     return {};
                 }}
        .named("tableCouponStatus");
}

} // namespace vantrel::dine_in
