/*
 * Lets the user pick among the paid orders without a drawer and books the chosen ones into the
 * open drawer. Loading fills the order list and preselects all of it; tiles then change the set of
 * selected ids, from which the bar at the bottom derives its count, total and enabled button.
 * Attaching goes through the bloc, whose answer decides whether the screen closes or shows an
 * error.
 */
#include "features/cash_drawer/presentation/attach_orders_screen.h"

#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "shared/ui.h"
#include "shared/widgets/app_switch.h"

namespace vantrel::cash_drawer {
namespace {

Text typeLabel(const QString& type)
{
    static const QHash<QString, Text> labels{{"menu", tr("orderTypeMenu")},
                                             {"menu-network", tr("orderTypeMenuNetwork")},
                                             {"cashier", tr("orderTypeCashier")},
                                             {"group", tr("orderTypeGroup")}};
    // A type without a label is shown as its raw text.
    return labels.value(type, type);
}

// Shows cash and card parts on separate lines. With 50 handed over, 8 returned and 20 by card, the
// lines read 42 and 20.
Node amountLines(const AttachableOrderEntity& order)
{
    const Group lines = Column{}.align(Align::end);
    const auto add = [&](Icons icon, double amount, Color color) {
        lines.add(Row{Icon{icon, 16_sp, color}, AmountLabel{amount, {.weight = 700, .color = color}}}.spacing(6));
    };
    if (order.hasCash())
        add(Icons::paymentsOutlined, order.cashAmount(), AppColors::success);
    if (order.networkAmount > 0)
        add(Icons::creditCard, order.networkAmount, AppColors::accent);
    // Neither line above was added in this case, so a zero keeps the column from being empty.
    if (!order.hasCash() && order.networkAmount <= 0)
        add(Icons::remove, 0, AppColors::labelColor);
    return lines;
}

} // namespace

// The bar's refresh action is available only while no load is running, and repeats the same load
// as the opening of the screen.
AttachOrdersScreen::AttachOrdersScreen()
{
    load();
    Column{AppScreenBar{{.title = tr("attachOrders"),
                         .actions = {refreshAction([this] { return !loading_(); }, [this] { load(); })}}},
           When{loading_, [] { return AppLoading{}; }, [this] { return body(); }}.expanded()}
        .attachTo(this);
}

Node AttachOrdersScreen::body()
{
    // The error must be tested before emptiness: a failed load also leaves the list empty and
    // would otherwise be shown as "no unassigned orders".
    if (orders_.error)
        return EmptyState{{.icon = Icons::cloudOff, .title = *orders_.error}};
    if (orders_.items.isEmpty())
        return EmptyState{{Icons::checkCircleOutline, tr("noUnassignedOrders"), tr("attachOrdersEmptyHint")}};

    const Group list =
        Column{NoticeBox{{tr("attachOrdersExplainer"), Icons::infoOutlined, AppColors::info, AppColors::infoBg}}};
    for (const AttachableOrderEntity& order : std::as_const(orders_.items))
        list.add(tile(order));
    return Column{Scroll{list.spacing(8).padding(16)}.expanded(), attachBar()};
}

Node AttachOrdersScreen::tile(const AttachableOrderEntity& order)
{
    // The closures keep a copy of the id, because they are called long after the `order` reference
    // was passed in.
    const auto selected = [this, id = order.id] { return selected_().contains(id); };
    const auto choose = [this, id = order.id](bool chosen) {
        // The casts to void give both branches one type, as `insert` and `remove` return different
        // ones.
        selected_.update([&](QSet<QString>& ids) { chosen ? void(ids.insert(id)) : void(ids.remove(id)); });
    };
    const QString title = '#' + order.id;
    // The row and its checkbox share `choose`: a tap on the row inverts the current selection,
    // while the checkbox passes its new value.
    return Tappable{{.selected = selected, .decoration = AppDecor::card(14), .onTap = [=] { choose(!selected()); }},
                    Row{AppCheckbox{{.label = title, .value = selected, .onChanged = choose}}.named("select"),
                        TitledText{title, typeLabel(order.type), 15_sp, 1}.expanded(), amountLines(order)}
                        .spacing(8)
                        .padding({8, 8, 16, 8})}
        .named("order_" + order.id);
}

Node AttachOrdersScreen::attachBar()
{
    // Works on net amounts, so change handed back is not counted. An order with 50 in cash, 8 in
    // change and 20 by card adds 42 + 20 = 62.
    const auto total = [this] {
        double sum = 0;
        for (const AttachableOrderEntity& order : selectedOrders())
            sum += order.totalAmount();
        return sum;
    };
    return Row{Column{Label{[this] { return tr("selected") + ": " + QString::number(selectedOrders().size()); },
                            {.size = 13_sp, .color = AppColors::secondaryText}},
                      AmountLabel{total, {.role = TextRole::heading}}.named("selectedTotal")}
                   .expanded(),
               AppButton{{.label = tr("attachOrders"),
                          .icon = Icons::link,
                          .enabled = [this] { return !selected_().isEmpty(); },
                          .isLoading = attaching_,
                          .backgroundColor = AppColors::accent,
                          .onPressed = [this] { attach(); }}}
                   .named("attach")}
        .padding(16, 12)
        .decorated({.fill = AppColors::cardColor, .border = AppColors::borderColor, .borderSides = Sides::top});
}

// Filters a copy, so `orders_` stays whole and an order that was deselected can be chosen again.
// The result keeps the order of the loaded list.
QList<AttachableOrderEntity> AttachOrdersScreen::selectedOrders() const
{
    QList<AttachableOrderEntity> orders = orders_.items;
    orders.removeIf([this](const AttachableOrderEntity& order) { return !selected_().contains(order.id); });
    return orders;
}

Action AttachOrdersScreen::load()
{
    loading_.set(true);
    // `orders_` is a plain field that bindings do not follow. It has to be filled before
    // `loading_` goes back to false, which is what brings the body with the new orders into view.
    orders_ = co_await BlocScope::of<LoadAttachableOrdersUseCase>().call();
    QSet<QString> all;
    for (const AttachableOrderEntity& order : std::as_const(orders_.items))
        all.insert(order.id);
    // Everything starts out selected. A refresh replaces the set too, so earlier deselections are
    // lost and ids that are no longer listed disappear.
    selected_.set(all);
    loading_.set(false);
}

Action AttachOrdersScreen::attach()
{
    // `set` answers false when the flag was already true, so a second press during a running
    // request ends here and sends nothing.
    if (!attaching_.set(true))
        co_return;
    // The selection is turned into a list before the wait begins; changes made during the wait do
    // not alter what was sent.
    const CashDrawerState answer =
        co_await BlocScope::of<CashDrawerBloc>().request(CashDrawerOrdersAttached{selectedOrders()});
    attaching_.set(false);
    // On failure the screen stays open with its selection, ready for another attempt.
    if (!answer.lastActionOk) {
        AppToast::error(this, answer.error.value_or(tr("error")));
        co_return;
    }
    AppToast::success(this, tr("ordersAttached"));
    Navigator::close(this);
}

} // namespace vantrel::cash_drawer
