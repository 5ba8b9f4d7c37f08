/*
 * Builds the cards of an order's details: status, items, payment, customer, branch, floor and
 * table, notes, and who created it. The order cards take the order as a Prop and read it inside
 * lambdas, so what they show comes from its current value and not from the one at building time.
 * Optional rows hide themselves through `visible`. The payment card can hold a switcher that asks
 * the server for another method and hands the changed order to the caller's callback; the Prop
 * itself is not written here. The created-by card is a view with its own state, because it has to
 * wait for a name.
 */
#include "features/order_history/presentation/details/order_details_cards.h"

#include "core/utils/dates.h"
#include "core/utils/phone.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "features/orders/domain/order_staff_names.h"
#include "features/orders/domain/order_texts.h"
#include "features/orders/presentation/order_labels.h"
#include "shared/ui.h"

namespace vantrel::order_history {
namespace {

using orders::OrderModel;

Node card(const Node& content)
{
    return content.padding(18_r).decorated(AppDecor::card());
}

/// A pill edged and tinted with its colour, stronger in the dark theme.
Node statusPill(Text label, Prop<Color> color, Prop<Icons> icon)
{
    // The theme is asked inside the lambda, on each read, so the fill is worked out with the
    // current one: 0.22 in the dark theme, 0.12 otherwise.
    return Row{Icon{icon, 16_sp, color},
               Label{std::move(label), {.role = TextRole::label, .weight = 700, .color = color, .maxLines = 1}}}
        .spacing(6)
        .padding(12, 6)
        .decorated({.fill = [color] { return color().withAlpha(AppColors::isDark() ? 0.22 : 0.12); },
                    .border = [color] { return color().withAlpha(0.45); },
                    .radius = fullyRounded});
}

/// A band with a label at the start and an amount at the end.
Node band(Text label, Text amount, Prop<Color> ink, Prop<Color> fill, Icons icon = Icons::none)
{
    // Without an icon an empty node takes the first place. The total uses this form; the change
    // band passes an icon.
    return Row{icon == Icons::none ? Node{} : Icon{icon, 18_sp, ink},
               Label{std::move(label), {.role = TextRole::figure, .color = ink}}.expanded(),
               Label{std::move(amount), {.size = 17_sp, .weight = 800, .color = ink, .maxLines = 1}}}
        .spacing(8)
        .padding(14, 12)
        .decorated({.fill = fill, .radius = 12});
}

// Shows who created an order once the name is known. A binding watches the id and starts lookUp
// when it changes; the name arrives later in name_, whose value also decides whether the card is
// visible.
class CreatedByCard : public View {
public:
    CreatedByCard(Prop<std::optional<QString>> createdBy, Length gapBelow)
    {
        // The gap is inside the column that hides, so an unknown name leaves no empty space
        // between the neighbouring cards.
        Column{
            SectionCard{{.title = tr("orderCreatedBy"), .icon = Icons::badge},
                        InfoRow{tr("orderCreatedBy"), [this] { return name_().value_or(QString{}); }, Icons::person}},
            Gap{gapBelow}}
            .visible([this] { return name_().has_value(); })
            .attachTo(this);
        bind(this, [this, createdBy] {
            const std::optional<QString> id = createdBy();
            // The binding can run again with the same id; this stops a second lookup for it.
            if (looking_ && *looking_ == id)
                return;
            // Set before the lookup starts, because lookUp compares it with its own id when the
            // answer arrives.
            looking_ = id;
            lookUp(id);
        });
    }

private:
    Action lookUp(std::optional<QString> id)
    {
        const std::optional<UserEntity> user = BlocScope::of<auth::AuthBloc>().state().user;
        const std::optional<QString> found = co_await BlocScope::of<orders::OrderStaffNames>().nameOf(
            id, user ? std::optional{user->id} : std::nullopt, user ? std::optional{user->username} : std::nullopt);
        // An answer for an id that was replaced meanwhile is not this card's any more.
        if (looking_ == id)
            name_.set(found && !found->trimmed().isEmpty() ? found : std::nullopt);
    }

    // The outer level is empty until the first lookup begins; an empty inner level stands for an
    // order without a creator id. With one level, a first run without an id would look like a
    // repeat and be skipped.
    std::optional<std::optional<QString>> looking_;
    Var<std::optional<QString>> name_;
};

// Declared early because paymentMethodSwitcher uses it, while its definition stands further down,
// next to swapMethod.
Node segment(const Prop<OrderModel>& order, const QString& method, Icons icon, Text label, const PaymentSwitch& change,
             const std::shared_ptr<Var<bool>>& sending);

} // namespace

// The caller supplies the colour for "delivered"; orderStatusCard passes teal. A stage outside the
// four, the empty one included, gets the muted text colour.
Color orderStageColor(const QString& stage, Color delivered)
{
    if (stage == "preparing")
        return AppColors::warning;
    if (stage == "finished")
        return AppColors::success;
    if (stage == "delivering")
        return AppColors::info;
    if (stage == "delivered")
        return delivered;
    return AppColors::mutedText;
}

bool isPositive(const std::optional<double>& amount)
{
    return amount && *amount > 0;
}

Text inWindowLanguage(const char* arabic, const char* english)
{
    // Captures the two pointers, not the characters, so the arguments have to outlive the returned
    // Text; string literals do. The language is read when the Text is, so a later change of
    // language is picked up.
    return [=] { return QString{languageCode() == "ar" ? arabic : english}; };
}

Text taxLabel(const Prop<OrderModel>& order)
{
    // localTaxes is put in as it stands and has to bring its own percent sign; without it the
    // label ends in "(15%)".
    return [order] { return tr("tax")() + " (" + order().localTaxes.value_or("15%") + ")"; };
}

Text sourceAndType(const Prop<OrderModel>& order)
{
    return [order] {
        const OrderModel& o = order();
        std::optional<QString> source;
        if (o.orderSource == "cashier" || o.orderSource == "menu")
            source = o.orderSource;
        const std::optional<QString> type = orders::orderTypeKey(o.type);
        // With neither part known the raw type is shown. If just the source is known, the raw type
        // is left out: "menu" with a type that has no key gives the source alone.
        if (!source && !type)
            return o.type;
        QStringList parts;
        for (const std::optional<QString>& key : {source, type}) {
            if (key)
                parts.append(tr(*key)());
        }
        return parts.join(" · ");
    };
}

// One line per choice: options first with a bullet, then add-ons with a plus, named in `language`.
// An item without either gives an empty list, which lets the items card hide the row.
QStringList choiceLines(const orders::OrderItemModel& item, const QString& language)
{
    QStringList lines;
    for (const Json& option : orders::flattenedOptions(item))
        lines.append("• " + orders::localizedName(option, language));
    for (const Json& addon : orders::addonsOf(item)) {
        if (addon.is_object())
            lines.append("+ " + orders::localizedName(addon, language));
    }
    return lines;
}

bool hasCustomerToShow(const OrderModel& order)
{
    if (!order.customer)
        return false;
    // Blanks alone do not count, so a customer with a name of two spaces and no phone gives false.
    const auto present = [](const std::optional<QString>& text) { return text && !text->trimmed().isEmpty(); };
    return present(order.customer->name) || present(order.customer->phone);
}

Node orderStatusCard(Prop<OrderModel> order)
{
    const auto status = [order] { return order().status; };
    const auto stage = [order] { return order().progress.value_or(QString{}); };
    const auto paid = [order] { return order().paid; };
    const Node pills = Row{
        statusPill([status] { return tr(status())(); }, [status] { return orders::orderStatusColor(status()); },
                   [status] { return orders::orderStatusIcon(status()); }),
        statusPill([order, stage] { return tr(orders::orderProgressLabelKey(order(), stage()))(); },
                   [stage] { return orderStageColor(stage(), AppColors::teal); }, Icons::localShipping)
            .visible([stage] { return !stage().isEmpty(); }),
        statusPill([paid] { return tr(paid() ? "paid" : "unpaid")(); },
                   [paid] { return paid() ? AppColors::success : AppColors::warning; },
                   [paid] { return paid() ? Icons::checkCircle : Icons::schedule; }),
        Spacer{}}.spacing(8);
    // The number is orderId, or the id for an order without one. leftToRight keeps the "#" and the
    // digits in order on a right-to-left page.
    return card(Column{pills, Gap{12}, Divider{}, Gap{6},
                       InfoRow{tr("orderNumber"),
                               [order] { return leftToRight("#" + order().orderId.value_or(order().id)); }},
                       InfoRow{tr("orderDate"),
                               [order] { return leftToRight(AppDateUtils::formatDateTime(order().time)); }},
                       Row{Icon{[order] { return orders::orderTypeIcon(order().type); }, 16_sp, AppColors::labelColor},
                           Label{tr("orderType"), {.color = AppColors::labelColor}}.expanded(),
                           Label{sourceAndType(order), {.weight = 600, .align = Align::end, .maxLines = 1}}}
                           .spacing(8)
                           .padding(0, 5_h)})
        .named("orderStatusCard");
}

Node orderItemsCard(Prop<OrderModel> order)
{
    const Text count = [order] { return QString::number(order().items.size()) + " " + tr("item")(); };
    const Node badge =
        Label{count, {.role = TextRole::caption, .weight = 700, .color = AppColors::iconColor, .maxLines = 1}}
            .padding(10, 4)
            .decorated({.fill = AppColors::accentBg, .radius = fullyRounded});
    // Pairs the items with their positions, which become the row keys: two equal items get "0" and
    // "1" and stay apart. A key belongs to the place, so removing the first line gives its key to
    // the second item.
    const auto lines = [order] {
        QList<std::pair<int, orders::OrderItemModel>> numbered;
        for (int i = 0; const orders::OrderItemModel& item : order().items)
            numbered.append({i++, item});
        return numbered;
    };
    const auto keyOf = [](const std::pair<int, orders::OrderItemModel>& line) { return QString::number(line.first); };
    const auto lineTile = [](Prop<std::pair<int, orders::OrderItemModel>> line) -> Node {
        const auto item = [line] { return line().second; };
        const Text choices = [item] { return choiceLines(item(), languageCode()).join('\n'); };
        const Text notes = [item] { return item().notes.value_or(QString{}); };
        return Column{
            Row{Label{[item] { return "x" + QString::number(item().quantity); },
                      {.role = TextRole::caption,
                       .weight = 700,
                       .color = AppColors::iconColor,
                       .maxLines = 1,
                       .ltr = true}}
                    .padding(8, 3)
                    .decorated({.fill = AppColors::accentBg, .radius = 8}),
                Label{[item] { return item().getName(languageCode()); }, {.weight = 600}}.expanded(),
                Label{[item] { return money(item().total)(); }, {.weight = 700, .maxLines = 1}}}
                .spacing(10),
            Label{choices, {.role = TextRole::caption, .color = AppColors::mutedText}}
                .padding({.start = 40})
                .visible([choices] { return !choices().isEmpty(); }),
            Row{Icon{Icons::stickyNote2Outlined, 14_sp, AppColors::warning},
                Label{notes, {.role = TextRole::caption, .color = AppColors::secondaryText}}.expanded()}
                .spacing(6)
                .padding({.start = 40})
                .visible([notes] { return !notes().isEmpty(); }),
        }
            .spacing(4)
            .padding(0, 8);
    };
    return SectionCard{
        {.title = inWindowLanguage("المنتجات", "Items"), .icon = Icons::restaurantMenu, .trailing = badge},
        Column{}.each(lines, keyOf, lineTile)}
        .named("orderItemsCard");
}

Node orderDiscountRows(Prop<OrderModel> order)
{
    const auto coupon = [order] { return order().couponDiscount.value_or(0); };
    const auto points = [order] { return order().pointsDiscount.value_or(0); };
    const auto code = [order] { return order().couponCode.value_or(QString{}); };
    // A code with no amount still shows the row, with a dash in place of the figure; an amount
    // with no code shows the row without the code line below. With neither, both are hidden.
    const auto showsCoupon = [coupon, code] { return !code().isEmpty() || coupon() > 0; };
    const Node codeLine =
        Row{Label{tr("couponName"), {.role = TextRole::caption, .color = AppColors::mutedText}},
            Label{code, {.role = TextRole::caption, .weight = 700, .maxLines = 1, .ltr = true, .letterSpacing = 0.6}}
                .padding(8, 2)
                .decorated({.border = AppColors::borderColor, .radius = 6}),
            Spacer{}}
            .spacing(8)
            .visible([code] { return !code().isEmpty(); });
    return Column{
        InfoRow{tr("couponDiscount"),
                [coupon] { return coupon() > 0 ? leftToRight("- " + money(coupon())()) : QString{"—"}; },
                Icons::localOffer, AppColors::success}
            .visible(showsCoupon),
        codeLine,
        InfoRow{tr("pointsDiscount"), [points] { return leftToRight("- " + money(points())()); }, Icons::star,
                AppColors::success}
            .visible([points] { return points() > 0; }),
    };
}

Node paymentMethodSwitcher(Prop<OrderModel> order, PaymentSwitch change)
{
    // Shared by both segments and the spinner, so a tap on one also blocks the other. The lambdas
    // hold copies of the pointer, which keeps the Var alive after this function returns.
    const auto sending = std::make_shared<Var<bool>>(false);
    const Node header = Row{
        Icon{Icons::swapHoriz, 18_sp, AppColors::iconColor},
        Label{tr("changePaymentMethod"), {.weight = 700}}.expanded(),
        Spinner{16, AppColors::iconColor, 2}.visible([sending] {
            return sending->get();
        })}.spacing(8);
    const Node segments =
        ChoiceGroup{tr("changePaymentMethod"),
                    Row{segment(order, "cash", Icons::payments, tr("paymentCash"), change, sending),
                        segment(order, "network", Icons::pointOfSale, tr("paymentNetwork"), change, sending)}
                        .spacing(8)};
    // Half opacity follows the caller's busy state; a change sent from here shows through the
    // spinner instead.
    return Column{header, segments.opacity([busy = change.busy] { return busy() ? 0.5 : 1.0; })}
        .spacing(10)
        .padding(12)
        .decorated({.fill = AppColors::accentBg, .radius = 12})
        .named("paymentSwitcher");
}

namespace {

// Sends the change and reports it. Nothing is drawn ahead of the answer: the selected segment
// follows the order, which moves when the caller takes up the copy passed to onChanged.
Action swapMethod(QWidget* anchor, OrderModel order, QString method, PaymentSwitch change,
                  std::shared_ptr<Var<bool>> sending)
{
    // Raised before the first suspension, so that a second tap finds it set and is ignored.
    sending->set(true);
    const std::optional<QString> error =
        co_await BlocScope::of<online_orders::MenuOrdersRepository>().changePaymentMethod(order.id, method);
    sending->set(false);
    if (error) {
        AppToast::error(anchor, orders::paymentChangeErrorMessage(*error));
        co_return;
    }
    // Both fields change together: "network" goes with paymentType "card", "cash" with "cash".
    if (change.onChanged)
        change.onChanged(order.copyWith(
            {.menuPaymentMethod = method, .paymentType = QString{method == "network" ? "card" : "cash"}}));
    AppToast::success(anchor, tr("paymentMethodChanged"));
}

Node segment(const Prop<OrderModel>& order, const QString& method, Icons icon, Text label, const PaymentSwitch& change,
             const std::shared_ptr<Var<bool>>& sending)
{
    const auto selected = [order, method] { return order().swapMethod() == method; };
    const auto ink = [selected] { return selected() ? AppColors::white : AppColors::titleColor; };
    // Created before its content, because the tap handler passes it on as the widget for toasts.
    // The Tappable is then attached to it, and the returned node wraps it.
    auto* anchor = new View;
    Tappable{{.label = label,
              .selected = selected,
              .decoration = {.fill = Motion::blend(selected, AppColors::cardColor, AppColors::iconColor, 200),
                             .border = Motion::blend(selected, AppColors::inputBorder, AppColors::iconColor, 200),
                             .radius = 10},
              .ink = ink,
              .onTap =
                  [anchor, order, method, change, sending] {
                      // A request under way, here or on the caller's side, swallows the tap
                      // without a message.
                      if (sending->get() || change.busy())
                          return;
                      // Tested before the selected method, so a denied user gets the caller's
                      // response even on the segment already chosen.
                      if (change.onDenied) {
                          change.onDenied();
                          return;
                      }
                      if (order().swapMethod() == method)
                          return;
                      swapMethod(anchor, order(), method, change, sending);
                  }},
             iconAndLabel(icon, 18_sp, 6, label, {.weight = 700, .color = ink, .maxLines = 1}).padding(10, 0)}
        .height(44)
        .named("paymentSegment_" + method)
        .attachTo(anchor);
    return Node{anchor}.expanded();
}

} // namespace

// The switcher at the end is there while canSwapPaymentMethod holds. The cash, card and change
// rows depend on their own amounts, so an order with 30 in cash and 20 by card shows both.
Node orderPaymentCard(Prop<OrderModel> order, PaymentSwitch change)
{
    // Makes a Text for one of the order's optional amounts from a pointer to the member, so the
    // rows below share the handling of a missing value. `amount(&OrderModel::cashPaid)` reads
    // cashPaid anew on each call and gives money(0) when it is not set.
    const auto amount = [order](std::optional<double> OrderModel::* field) {
        return [order, field] { return money((order().*field).value_or(0))(); };
    };
    // Pairs with `amount`: the row is hidden for a missing or zero value, so its money(0) is not
    // seen.
    const auto shows = [order](std::optional<double> OrderModel::* field) {
        return [order, field] { return isPositive(order().*field); };
    };
    const auto method = [order] { return orders::orderDisplayPaymentType(order()); };
    return SectionCard{
        {.title = inWindowLanguage("تفاصيل الدفع", "Payment Details"), .icon = Icons::payments},
        Column{
            InfoRow{tr("subtotal"), [order] { return money(order().subtotal)(); }},
            InfoRow{taxLabel(order), [order] { return money(order().taxesAmount)(); }}.visible(
                [order] { return order().hasTaxes; }),
            orderDiscountRows(order),
            Gap{4},
            Divider{},
            Gap{6},
            band(
                tr("total"), [order] { return money(order().total)(); }, AppColors::iconColor, AppColors::accentBg),
            Gap{6},
            Row{Icon{[method] { return orders::orderPaymentIcon(method()); }, 16_sp, AppColors::labelColor},
                Label{inWindowLanguage("طريقة الدفع", "Payment Method"), {.color = AppColors::labelColor}}.expanded(),
                Label{[method] { return orders::orderPaymentLabel(method(), languageCode()); },
                      {.weight = 600, .align = Align::end, .maxLines = 1}}}
                .spacing(8)
                .padding(0, 5_h),
            InfoRow{tr("cashPaid"), amount(&OrderModel::cashPaid), Icons::payments}.visible(
                shows(&OrderModel::cashPaid)),
            InfoRow{tr("cardPaid"), amount(&OrderModel::networkPaid), Icons::creditCard}.visible(
                shows(&OrderModel::networkPaid)),
            band(tr("change"), amount(&OrderModel::remainingCash), AppColors::success, AppColors::successBg,
                 Icons::currencyExchange)
                .visible(shows(&OrderModel::remainingCash)),
            When{[order] { return order().canSwapPaymentMethod(); },
                 [order, change] { return paymentMethodSwitcher(order, change).padding({.top = 10}); }},
        }}
        .named("orderPaymentCard");
}

Node orderCustomerCard(Prop<OrderModel> order)
{
    // An order without a customer and a customer without the field both give an empty text, which
    // hides the row.
    const auto text = [order](std::optional<QString> orders::OrderCustomer::* field) {
        return [order, field] {
            const auto& customer = order().customer;
            return customer ? ((*customer).*field).value_or(QString{}) : QString{};
        };
    };
    const Text name = text(&orders::OrderCustomer::name);
    const Text phone = text(&orders::OrderCustomer::phone);
    // Stays optional, so a balance of 0 is shown and a missing one is not; the points below are
    // hidden at 0.
    const auto wallet = [order] { return order().customer ? order().customer->walletBalance : std::nullopt; };
    const auto earned = [order] { return order().earnedPoints.value_or(0); };
    const auto used = [order] { return order().usedPoints.value_or(0); };
    return SectionCard{
        {.title = inWindowLanguage("بيانات العميل", "Customer Info"), .icon = Icons::person},
        Column{
            InfoRow{tr("customerName"), name}.visible([name] { return !name().isEmpty(); }),
            InfoRow{tr("customerPhone"), [phone] { return leftToRight(PhoneHelper::toDisplayLocal(phone())); }}.visible(
                [phone] { return !phone().isEmpty(); }),
            InfoRow{tr("walletBalance"), [wallet] { return money(wallet().value_or(0))(); }}.visible(
                [wallet] { return wallet().has_value(); }),
            InfoRow{tr("pointsEarned"), [earned] { return QString::number(earned()); }}.visible(
                [earned] { return earned() > 0; }),
            InfoRow{tr("pointsUsed"), [used] { return QString::number(used()); }}.visible(
                [used] { return used() > 0; }),
        }}
        .named("orderCustomerCard");
}

// Without a branch the name is empty but the card still stands, so the caller decides whether to
// place it.
Node orderBranchCard(Prop<OrderModel> order)
{
    const Text name = [order] {
        const auto& branch = order().branch;
        return branch ? (languageCode() == "ar" ? branch->nameAR : branch->nameEN) : QString{};
    };
    return SectionCard{{.title = tr("branch"), .icon = Icons::store}, InfoRow{tr("branch"), name}}.named(
        "orderBranchCard");
}

// The two rows hide on their own when their label is empty; the card with its title does not.
Node orderDineInCard(Prop<OrderModel> order)
{
    const Text floor = [order] { return order().floorLabel(); };
    const Text table = [order] { return order().tableLabel(); };
    return SectionCard{
        {.title = inWindowLanguage("الطابق والطاولة", "Floor & Table"), .icon = Icons::tableRestaurant},
        Column{InfoRow{inWindowLanguage("الطابق", "Floor"), floor}.visible([floor] { return !floor().isEmpty(); }),
               InfoRow{inWindowLanguage("الطاولة", "Table"), table}.visible([table] { return !table().isEmpty(); })}}
        .named("orderDineInCard");
}

Node orderNotesCard(Prop<OrderModel> order)
{
    return SectionCard{{.title = tr("notes"), .icon = Icons::stickyNote2Outlined},
                       Label{[order] { return order().notes.value_or(QString{}); }, {.color = AppColors::titleColor}}
                           .padding(12)
                           .decorated({.fill = AppColors::warningBg, .radius = 10})}
        .named("orderNotesCard");
}

Node orderCreatedByCard(Prop<std::optional<QString>> createdBy, Length gapBelow)
{
    return Node{new CreatedByCard(std::move(createdBy), gapBelow)}.named("orderCreatedByCard");
}

} // namespace vantrel::order_history
