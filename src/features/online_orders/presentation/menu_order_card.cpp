/*
 * Builds the card of one online order: heading, badges, customer and place, items and notes,
 * payment, and the buttons that fit its state. Most texts, colours and visibility conditions are
 * callables that read the order when they are called, so they follow it as it changes. `tabOf`
 * decides which colour, wording and buttons apply, and `mayAct` holds back whatever changes the
 * order. The card itself changes nothing: taps go to the callbacks in its options.
 */
#include "features/online_orders/presentation/menu_order_card.h"

#include "core/utils/dates.h"
#include "features/cart/presentation/held_order_texts.h"
#include "features/online_orders/domain/menu_orders_board.h"
#include "features/orders/domain/order_texts.h"
#include "features/orders/presentation/menu_order_lines.h"
#include "features/orders/presentation/order_labels.h"
#include "features/orders/presentation/order_source_chip.h"
#include "shared/ui.h"
#include "shared/widgets/app_switch.h"

namespace vantrel::online_orders {
namespace {

using Card = MenuOrderCard::Options;

constexpr Length buttonHeight = 44;

/// Follows one thing about the order.
template <typename Pick>
auto of(const Prop<orders::OrderModel>& order, Pick pick)
{
    // `std::invoke` accepts a member pointer such as `&OrderModel::total` as well as a function
    // such as `standingColor`.
    return [order, pick] { return std::invoke(pick, order()); };
}

/// The translation key of where the order stands.
QString standingKey(const orders::OrderModel& order)
{
    static const QStringList stages{"preparing", "finished", "delivering"};
    switch (tabOf(order)) {
    case MenuOrdersTab::waiting: return "menuOrderAwaitingAnswer";
    case MenuOrdersTab::completed: return orderProgressLabelKey(order, "delivered");
    // Returned, refunded and failed orders share this tab and also read as "cancelled"; only a
    // rejection has its own word.
    case MenuOrdersTab::cancelled: return order.status == "rejected" ? "rejected" : "cancelled";
    case MenuOrdersTab::current: break;
    }
    // A current order with no progress, or with one outside `stages`, reads as "accepted".
    return order.progress && stages.contains(*order.progress) ? *order.progress : "accepted";
}

// Within the current tab, "delivering" and a merely accepted order share the info colour.
Color standingColor(const orders::OrderModel& order)
{
    switch (tabOf(order)) {
    case MenuOrdersTab::waiting: return AppColors::accent;
    case MenuOrdersTab::completed: return AppColors::success;
    case MenuOrdersTab::cancelled: return AppColors::danger;
    case MenuOrdersTab::current: break;
    }
    if (order.progress == "preparing")
        return AppColors::warning;
    return order.progress == "finished" ? AppColors::success : AppColors::info;
}

Node heading(const Card& card)
{
    const Prop<orders::OrderModel> order = card.order;
    const Text number = [order] { return QString{"#" + orders::displayNumber(order())}; };
    // Passes on `now` as a callable and reads it at each evaluation, so the age can grow while the
    // order stays the same.
    const Text age = [order, now = card.now] {
        return cart::heldAgeText(std::chrono::seconds{orderAgeSeconds(order().time, now())}, languageCode());
    };
    // Selection is offered only for orders that still wait for an answer, and only to someone who
    // may act on them.
    const auto selectable = [order, mayAct = card.mayAct] {
        return mayAct() && tabOf(order()) == MenuOrdersTab::waiting;
    };
    return Row{
        Label{number, {.role = TextRole::title, .maxLines = 1, .ltr = true}},
        iconAndLabel(Icons::schedule, 15_sp, 4, age, {.size = 13_sp, .color = AppColors::secondaryText, .maxLines = 1})
            .named("age"),
        Spacer{},
        AppCheckbox{{.label = number, .value = card.isSelected, .onChanged = card.onSelected}}
            .visible(selectable)
            .named("select"),
    }
        .spacing(10)
        .minHeight(40_r);
}

Node badges(const Prop<orders::OrderModel>& order)
{
    // The key is worked out inside the callable; computing it outside would fix the wording to the
    // state the order had when the card was built.
    const Text standing = [order] { return tr(standingKey(order()))(); };
    return Wrap{
        Keyed{of(order, &orders::OrderModel::type),
              [](const QString& type) { return orders::OrderSourceChip{"menu", type}; }},
        StatusBadge{{.label = standing, .color = of(order, standingColor), .showDot = true}}.named("standing"),
    }
        .spacing(6);
}

/// Hidden while its text is empty.
Node fact(Icons icon, const Text& text, const Node& trailing = {})
{
    return Row{Icon{icon, 17_sp, AppColors::labelColor}, Label{text, {.weight = 500, .maxLines = 1}}.expanded(),
               trailing}
        .spacing(6)
        .visible([text] { return !text().isEmpty(); });
}

Node whoAndWhere(const Card& card)
{
    const Prop<orders::OrderModel> order = card.order;
    const auto customer = [order] { return order().customer.value_or(orders::OrderCustomer{}); };
    const Text name = [customer] {
        const QString given = customer().name.value_or(QString{}).trimmed();
        // A name of only spaces counts as missing. The guest text also keeps the phone on screen,
        // since `fact` hides its whole row, trailing label included, when the text is empty.
        return given.isEmpty() ? tr("menuOrderGuest")() : given;
    };
    const Text phone = [customer] { return orders::receiptPhone(customer().phone); };
    const Text table = [order] { return orders::dineInLabel(order(), languageCode()).value_or(QString{}); };
    // Empty when branches are not shown or the order has none, which makes `fact` hide the row.
    const Text branch = [order, shown = card.showBranch] {
        const std::optional<orders::OrderBranch> own = order().branch;
        return shown() && own ? localName(own->nameAR, own->nameEN)() : QString{};
    };
    return Column{
        fact(Icons::personOutline, name,
             Label{phone, {.size = 13_sp, .color = AppColors::secondaryText, .maxLines = 1, .ltr = true}}),
        fact(Icons::tableRestaurantOutlined, table),
        fact(Icons::storeOutlined, branch),
    }
        .spacing(4);
}

/// Every card has its buttons: their names say which order they act on.
Text onOrder(const Card& card, const Text& action)
{
    return actingOn(action, tr("orderShortNumber") +
                                Text{[order = card.order] { return " #" + orders::displayNumber(order()); }});
}

// Gives the plain icon and label when the method may not be changed, and otherwise the same pair
// inside a tappable frame with an arrow.
Node paymentMethod(const Card& card, bool changeable)
{
    const Prop<orders::OrderModel> order = card.order;
    const Text label = [order] { return orders::orderPaymentLabel(orderDisplayPaymentType(order()), languageCode()); };
    const auto icon = [order] { return orders::orderPaymentMethodIcon(orderDisplayPaymentType(order())); };
    const Node method = iconAndLabel(icon, 17_sp, 6, label, {.role = TextRole::label, .maxLines = 1});
    if (!changeable)
        return method;

    // Created before the button so that `onTap` can capture the pointer and pass it to
    // `onChangePayment`. The button is then attached to this same view, which is also what the
    // function returns.
    auto* anchor = new View;
    Tappable{{.label = onOrder(card, tr("changePaymentMethod")),
              .enabled = [busy = card.isBusy] { return !busy(); },
              .decoration = {.border = AppColors::inputBorder, .radius = 10},
              .onTap = [anchor, change = card.onChangePayment] { change(anchor); }},
             Row{method, Icon{Icons::expandMore, 18_sp}}.spacing(4).padding(10, 0)}
        .height(38)
        .named("changePayment")
        .attachTo(anchor);
    return anchor;
}

Node payment(const Card& card)
{
    const Prop<orders::OrderModel> order = card.order;
    // Both conditions are read together, so the row switches between the plain and the tappable
    // form when either the permission or the order changes.
    const auto changeable = [order, mayAct = card.mayAct] { return mayAct() && order().canSwapPaymentMethod(); };
    const Text paid = [order] { return tr(order().paid ? "paid" : "unpaid")(); };
    // The builder captures the whole card by copy: it can run after this function has returned,
    // when the `card` reference may no longer be valid. The paid badge is left out for cancelled
    // orders, while the total stays.
    return Row{
        Keyed{changeable, [card](bool may) { return paymentMethod(card, may); }}.named("payment"),
        StatusBadge{
            {.label = paid, .color = [order] { return order().paid ? AppColors::success : AppColors::warning; }}}
            .visible([order] { return tabOf(order()) != MenuOrdersTab::cancelled; }),
        Spacer{},
        AmountLabel{of(order, &orders::OrderModel::total), {.size = 17_sp, .weight = 700}}.named("total"),
    }
        .spacing(8)
        .minHeight(38);
}

// Used for both reject and cancel. It is disabled while the order is busy, whereas `mainButton`
// shows the same state as loading.
Node endButton(const Card& card, const Text& label, const Callback& onPressed)
{
    return AppButton{{.label = label,
                      .enabled = [busy = card.isBusy] { return !busy(); },
                      .height = buttonHeight,
                      .backgroundColor = AppColors::danger,
                      .isOutlined = true,
                      .fontSize = 14_sp,
                      .onPressed = onPressed,
                      .accessibleName = onOrder(card, label)}}
        .expanded(2);
}

// Serves both accept and advance, with the order number added to the accessible name only, not to
// the visible label.
Node mainButton(const Card& card, const Text& label, Icons icon, const Callback& onPressed)
{
    return AppButton{{.label = label,
                      .icon = icon,
                      .isLoading = card.isBusy,
                      .height = buttonHeight,
                      .backgroundColor = AppColors::teal,
                      .fontSize = 14_sp,
                      .onPressed = onPressed,
                      .accessibleName = onOrder(card, label)}}
        .expanded(3);
}

// The tab comes in as a parameter, so the set of buttons is fixed for each build; what can change
// within the current tab, the next stage's label and the cancel button's visibility, is read from
// the order instead.
Node actions(const Card& card, MenuOrdersTab tab)
{
    if (tab == MenuOrdersTab::waiting) {
        return Row{endButton(card, tr("reject"), card.onReject).named("reject"),
                   mainButton(card, tr("accept"), Icons::check, card.onAccept).named("accept")}
            .spacing(8);
    }
    // Completed and cancelled orders get an empty node, which `buildCard` also relies on to hide
    // the buttons.
    if (tab != MenuOrdersTab::current)
        return {};

    const Prop<orders::OrderModel> order = card.order;
    const Text nextStage = [order] {
        // `nextStageOf` gives nothing once the order has left the current tab. The fallback keeps
        // a label available if this callable is read at that moment.
        return tr(orderProgressLabelKey(order(), nextStageOf(order()).value_or("delivered")))();
    };
    // Only an explicit false hides the cancel button.
    return Row{endButton(card, tr("cancel"), card.onCancel)
                   .visible([order] { return order().cancellable != false; })
                   .named("cancelOrder"),
               mainButton(card, nextStage, Icons::arrowForward, card.onAdvance).named("advance")}
        .spacing(8);
}

Node buildCard(const Card& card)
{
    const Prop<orders::OrderModel> order = card.order;
    Decoration surface = AppDecor::card();
    surface.border = Motion::blend(card.isSelected, AppColors::borderColor, AppColors::accent);
    const NoticeBox::Options notes{.message = [order] { return order().notes.value_or(QString{}).trimmed(); },
                                   .icon = Icons::chatBubbleOutline,
                                   .color = AppColors::warning,
                                   .fill = AppColors::warningBg};
    // Without permission to act, the order is treated as completed here, since `actions` has no
    // buttons for that tab. The heading and the badges still use the real tab.
    const auto offered = [order, mayAct = card.mayAct] { return mayAct() ? tabOf(order()) : MenuOrdersTab::completed; };
    const Node content =
        Column{
            Column{heading(card), badges(order)}.spacing(2),
            whoAndWhere(card),
            Divider{},
            Column{Keyed{of(order, &orders::OrderModel::items), orders::menuOrderLines}, NoticeBox{notes}}
                .spacing(10)
                .expanded(),
            Divider{},
            payment(card),
            Keyed{offered, [card](MenuOrdersTab tab) { return actions(card, tab); }},
        }
            .spacing(10)
            .padding({16, 10, 16, 14});
    // Without `onOpen` the card is not tappable and the content carries the decoration itself;
    // otherwise the `Tappable` carries it, so the border is not drawn twice. In both cases the
    // name is computed once, from the order as it is at build time.
    if (!card.onOpen)
        return content.decorated(surface).named("order_" + orders::displayNumber(order()));
    return Tappable{
        {.label = [order] { return orders::displayNumber(order()); }, .decoration = surface, .onTap = card.onOpen},
        content}
        .named("order_" + orders::displayNumber(order()));
}

} // namespace

MenuOrderCard::MenuOrderCard(const Options& options) : Node(buildCard(options)) {}

} // namespace vantrel::online_orders
