/*
 * Builds the order details screen and carries out what the user does there: changing progress,
 * cancelling, switching payment and printing. The order lives in order_, which the cards read
 * through functions, so one write to it reaches both the wide and the phone layout. Menu picks and
 * the cancel button go through requestAction, which checks permission, then handleAction, which
 * sends the action and merges the answer. busyAction_ names the action under way and disables the
 * controls, while actionSent_ tells the background refresh not to overwrite the result of an
 * action.
 */
#include "features/order_history/presentation/details/order_details_screen.h"

#include "core/auth/access.h"
#include "core/utils/text.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/order_history/presentation/actions/order_actions.h"
#include "features/order_history/presentation/details/order_details_cards.h"
#include "features/order_history/presentation/details/order_phone_cards.h"

namespace vantrel::order_history {
namespace {

using orders::OrderModel;

// One row of the action menu. Its value is what the menu returns when picked, the action handed to
// requestAction, and the ending of the row's object name, as in "orderAction_finished".
struct MenuEntry {
    QString value;
    Icons icon;
    Color color;
    Text label;
};

Node actionMenuRow(const MenuEntry& entry, const Callback& pick)
{
    return Tappable{{.label = entry.label, .decoration = {.radius = 10}, .onTap = pick},
                    Row{Center{Icon{entry.icon, 18_sp, entry.color}}.size(32).decorated(
                            {.fill = entry.color.withAlpha(0.10), .radius = 8}),
                        Label{entry.label, {.weight = 600, .maxLines = 1}}.expanded()}
                        .spacing(12)
                        .padding(12, 0)}
        .height(48)
        .minWidth(200)
        .named("orderAction_" + entry.value);
}

// Falls back to the model's id when the order has no orderId.
QString numberOf(const OrderModel& order)
{
    return order.orderId.value_or(order.id);
}

} // namespace

Future<> openOrderDetails(QWidget* context, OrderModel order)
{
    return Navigator::of(context).push(new OrderDetailsScreen(std::move(order)), "orderDetails");
}

OrderDetailsScreen::OrderDetailsScreen(OrderModel order) : order_(std::move(order))
{
    setObjectName("orderDetailsScreen");
    decoration = {.fill = AppColors::scaffoldBg};
    // Keyed on isMobile(), so the layout is chosen by form factor while the top bar stays above
    // either one.
    Column{topBar(),
           Keyed{[] { return isMobile(); }, [this](bool phone) { return phone ? phoneLayout() : wideLayout(); }}
               .expanded()}
        .attachTo(this);
    // The order passed in is shown first and replaced once fresh details arrive. An order whose
    // source is "menu" keeps the model it was opened with.
    if (order_.get().orderSource != "menu")
        onceShown([this] { refreshFromServer(); });
}

bool OrderDetailsScreen::mayChange() const
{
    const std::optional<UserEntity>& user = BlocScope::of<auth::AuthBloc>().state().user;
    return !user || Access::canChangeOrderStatus(*user, order_().orderSource == "menu");
}

// Only an explicit false rules cancelling out; an unset flag still allows it.
bool OrderDetailsScreen::isCancellable() const
{
    return order_().cancellable != false;
}

// Keeps the menu from opening empty: a delivered order that can't be cancelled has no entry left
// to offer. The conditions must stay in step with the entries built in openActionMenu.
bool OrderDetailsScreen::showsActionMenu() const
{
    return order_().status == "accepted" && (isCancellable() || order_().progress != "delivered");
}

// Swaps the whole model, unlike handleAction, which copies over just a few fields.
void OrderDetailsScreen::replaceOrder(OrderModel order)
{
    order_.set(std::move(order));
}

Node OrderDetailsScreen::topBar()
{
    return Keyed{[] { return isMobile(); },
                 [this](bool phone) -> Node {
                     const Text title =
                         phone ? Text{[this] {
                             // The number is isolated so that "#" stays in front of the digits
                             // inside right-to-left text.
                             return tr("orderShortNumber")() + " " + isolateLeftToRight("#" + numberOf(order_()));
                         }}
                               : Text{[this] { return tr("orderNumber")() + " #" + numberOf(order_()); }};
                     std::vector<Node> actions;
                     // On a phone, printing sits in the bottom bar instead.
                     if (!phone) {
                         actions.push_back(AppIconButton{{.icon = Icons::print,
                                                          .tooltip = tr("print"),
                                                          .style = AppIconButtonStyle::tinted,
                                                          .onPressed = [this] { printOrder(); }}}
                                               .named("printOrder"));
                     }
                     actions.push_back(When{[this] { return showsActionMenu(); }, actionMenuButton(phone)});
                     return AppScreenBar{{.title = title, .actions = actions}};
                 }};
}

Node OrderDetailsScreen::actionMenuButton(bool phone)
{
    // Created before its content because the button's handler captures it as the widget the menu
    // opens from.
    auto* anchor = new View;
    const auto busy = [this] { return busyAction_().has_value(); };
    Stack{
        AppIconButton{{.icon = [busy, phone] { return busy() ? Icons::none : (phone ? Icons::moreVert : Icons::tune); },
                       .tooltip = tr("more"),
                       .enabled = [busy] { return !busy(); },
                       .onPressed = [this, anchor] { openActionMenu(anchor); }}}
            .named("orderActions"),
        Spinner{18, AppColors::iconColor, 2}.pinned(Align::center, Align::center).visible(busy)}
        .attachTo(anchor);
    return anchor;
}

PaymentSwitch OrderDetailsScreen::paymentSwitch()
{
    // An empty onDenied stands for a user who may change the order; otherwise it shows the
    // refusal.
    return {
        .onChanged = [this](OrderModel changed) { replaceOrder(std::move(changed)); },
        .onDenied = mayChange() ? std::function<void()>{} : [this] { showNoPermissionToChangeStatus(this); },
        .busy = [this] { return busyAction_().has_value(); },
    };
}

Node OrderDetailsScreen::wideLayout()
{
    // A function rather than a copy, so the cards read the current order_ after a refresh or an
    // action.
    const Prop<OrderModel> order = [this] { return order_(); };
    const PaymentSwitch change = paymentSwitch();
    // Cards for optional data are wrapped in When, with conditions read from the live order. The
    // created-by card needs no wrapper, as it hides itself while the name is unknown.
    const Node body =
        Column{
            orderStatusCard(order),
            When{[order] { return hasCustomerToShow(order()); }, orderCustomerCard(order)},
            orderItemsCard(order),
            orderPaymentCard(order, change),
            When{[order] { return order().hasDineInData(); }, orderDineInCard(order)},
            When{[order] { return order().branch.has_value(); }, orderBranchCard(order)},
            orderCreatedByCard([order] { return order().createdBy; }, 0),
            When{[order] { return !order().notes.value_or(QString{}).isEmpty(); }, orderNotesCard(order)},
            When{[order] { return order().status == "accepted"; }, actionButtons()},
        }
            .spacing(12_h);
    return Scroll{ResponsiveCenter{body.padding(16_w, 16_h), 700_w}}.named("orderDetailsScroll");
}

Node OrderDetailsScreen::cancelButton(Length height)
{
    // A paid order is offered a refund and an unpaid one a cancellation, yet both send the same
    // "cancel" action.
    const auto paid = [this] { return order_().paid; };
    // Any running action disables the button, but the loading state shows only for its own: during
    // "finished" it is disabled without loading.
    return AppButton{{.label = [paid] { return tr(paid() ? "refundOrder" : "cancelOrder")(); },
                      .icon = [paid] { return paid() ? Icons::undo : Icons::cancelOutlined; },
                      .enabled = [this] { return !busyAction_().has_value(); },
                      .isLoading = [this] { return busyAction_() == QString{"cancel"}; },
                      .height = height,
                      .backgroundColor = AppColors::danger,
                      .isOutlined = true,
                      .onPressed = [this] { requestAction("cancel"); }}}
        .named("cancelOrder");
}

Node OrderDetailsScreen::actionButtons()
{
    return Row{When{[this] { return isCancellable(); }, cancelButton(48_h).expanded()},
               AppButton{{.label = inWindowLanguage("طباعة", "Print"),
                          .icon = Icons::print,
                          .height = 48_h,
                          .onPressed = [this] { printOrder(); }}}
                   .named("printButton")
                   .expanded()}
        .spacing(12);
}

Node OrderDetailsScreen::phoneLayout()
{
    const Prop<OrderModel> order = [this] { return order_(); };
    const PaymentSwitch change = paymentSwitch();
    const Node body =
        Column{
            orderPhoneSummaryCard(order),
            When{[order] { return hasCustomerToShow(order()); }, orderCustomerCard(order)},
            orderCreatedByCard([order] { return order().createdBy; }, 0),
            orderPhoneItemsCard(order),
            orderPhonePaymentCard(order, change),
            When{[order] { return order().hasDineInData(); }, orderDineInCard(order)},
            When{[order] { return !order().notes.value_or(QString{}).isEmpty(); }, orderNotesCard(order)},
        }
            .spacing(12_pd);
    // The bottom bar is outside the scroll area, so it stays in view however long the order is.
    return Column{Scroll{body.padding(14_pd, 14_pd)}.named("orderDetailsScroll").expanded(), phoneBottomBar()};
}

Node OrderDetailsScreen::phoneBottomBar()
{
    // Printing is offered at every status, so the accepted check applies to the cancel button
    // alone.
    return Row{
        AppButton{{.label = tr("print"), .icon = Icons::print, .height = 48_pd, .onPressed = [this] { printOrder(); }}}
            .named("printButton")
            .expanded(),
        When{[this] { return order_().status == "accepted" && isCancellable(); }, cancelButton(48_pd).expanded()}}
        .spacing(10_pd)
        .padding(14_pd, 10_pd)
        .decorated({.fill = AppColors::cardColor, .border = AppColors::borderColor});
}

// The permission gate for order actions. handleAction makes no such check itself, so new controls
// should call this instead.
void OrderDetailsScreen::requestAction(const QString& action)
{
    if (!mayChange()) {
        showNoPermissionToChangeStatus(this);
        return;
    }
    handleAction(action);
}

Action OrderDetailsScreen::openActionMenu(QWidget* anchor)
{
    // A copy taken at opening, so all entries are judged against the same state.
    const OrderModel order = order_();
    // Once delivery has begun, the kitchen stages are no longer offered. At "preparing" the menu
    // lists "finished" and "delivered"; at "delivering" only "delivered"; cancelling comes on top
    // of these where allowed.
    const bool late = order.progress == "delivering" || order.progress == "delivered";
    QList<MenuEntry> entries;
    if (isCancellable()) {
        entries.append({"cancel", order.paid ? Icons::undo : Icons::cancelOutlined, AppColors::danger,
                        tr(order.paid ? "refundOrder" : "cancelOrder")});
    }
    if (!late && order.progress != "preparing")
        entries.append({"preparing", Icons::restaurant, AppColors::warning, tr("preparing")});
    if (!late && order.progress != "finished")
        entries.append({"finished", Icons::checkCircle, AppColors::success, tr("finished")});
    if (order.progress != "delivered")
        entries.append({"delivered", Icons::deliveryDining, AppColors::info, tr("delivered")});

    const auto picked =
        co_await showMenu<QString>(anchor, {.name = "orderActionMenu"}, [entries](Closer<QString> close) {
            const Group rows = Column{}.spacing(2);
            for (const MenuEntry& entry : entries)
                rows.add(actionMenuRow(entry, close.with(entry.value)));
            return rows.padding(6);
        });
    // Closing the menu without a choice gives no value, and nothing is sent.
    if (picked)
        requestAction(*picked);
}

// Takes the action by value because the coroutine still needs it after suspending.
Action OrderDetailsScreen::handleAction(QString action)
{
    // Asking for the stage the order is already in does nothing.
    if (action == order_().progress)
        co_return;
    co_await guard_.run([this, action]() -> Task<> {
        // The screen may be closed during the wait. This pointer then turns null, and no member
        // may be touched after that.
        const QPointer<QWidget> self{this};
        std::optional<OrderModel> answer;
        try {
            // The callback marks the action as sent. One that ends without reaching it leaves
            // actionSent_ as it was, so the refresh can still apply in full.
            answer = co_await handleOrderAction(self, order_(), action, [self, this, action] {
                if (!self)
                    return;
                actionSent_ = true;
                busyAction_.set(action);
            });
        } catch (const std::exception&) {
            // Without this a failed action would leave the controls disabled. The exception then
            // goes on to guard_.
            if (self)
                busyAction_.set(std::nullopt);
            throw;
        }
        if (!self)
            co_return;
        // No answer leaves the order as it stands.
        if (answer) {
            // The answer's paid flag counts too: a delivered online order has become a paid sale.
            OrderModel next = order_();
            // Only these four fields come from the answer. The rest is the order as it stands
            // after the wait, not as it was when the action began.
            next.status = answer->status;
            next.progress = answer->progress;
            next.cancellable = answer->cancellable;
            next.paid = answer->paid;
            order_.set(std::move(next));
        }
        busyAction_.set(std::nullopt);
    });
}

Action OrderDetailsScreen::refreshFromServer()
{
    const std::optional<OrderModel> fresh = co_await BlocScope::of<OrdersRepository>().fetchOrderDetails(order_().id);
    // A read that lands during an action is dropped, not retried, since it may predate that
    // action.
    if (!fresh || busyAction_())
        co_return;
    OrderModel updated = order_().withFreshDetails(*fresh);
    // For example, the read starts at "preparing", the user marks the order "finished" and the
    // answer arrives first. The late read still says "preparing", but "finished" is kept.
    if (actionSent_) {
        // The action's answer is newer than this read: keep what it changed.
        const OrderModel& kept = order_();
        // The same four fields that handleAction takes from an answer; the two lists must match,
        // or a late read would undo part of an action.
        updated.status = kept.status;
        updated.progress = kept.progress;
        updated.paid = kept.paid;
        updated.cancellable = kept.cancellable;
    }
    order_.set(std::move(updated));
}

// Prints the order as it stands at the press, including any refresh or action already applied.
Action OrderDetailsScreen::printOrder()
{
    co_await printOrderReceipt(QPointer<QWidget>{this}, order_());
}

} // namespace vantrel::order_history
