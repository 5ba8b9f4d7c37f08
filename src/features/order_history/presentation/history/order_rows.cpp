#include "features/order_history/presentation/history/order_rows.h"

#include "core/auth/access.h"
#include "core/utils/dates.h"
#include "core/utils/delivery_apps.h"
#include "core/utils/text.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/order_history/domain/answered_orders.h"
#include "features/order_history/presentation/actions/order_actions.h"
#include "features/order_history/presentation/details/order_details_screen.h"
#include "features/order_history/presentation/rows/order_row_labels.h"
#include "features/orders/presentation/order_source_chip.h"
#include "shared/ui.h"
#include "shared/widgets/delivery_app_logo.h"
#include "shared/widgets/scope_menu.h"

namespace vantrel::order_history {
namespace {

using orders::OrderModel;

constexpr std::array<int, 7> columnWeights{12, 13, 11, 12, 11, 11, 10};

Length viewColumnWidth()
{
    return 88_r;
}

/// Seven flexible columns and the fixed one of the "view" link.
Node gridRow(std::array<Node, 7> cells, const Node& action)
{
    const Group row = Row{}.spacing(16);
    for (std::size_t i = 0; i < cells.size(); ++i)
        row.add(cells[i].expanded(columnWeights[i]));
    row.add(action.width(viewColumnWidth()));
    return row;
}

Action changeStatusFromList(QWidget* anchor, OrderModel order)
{
    QSet<QString>& changing = ordersChanging();
    if (changing.contains(order.id))
        co_return;
    const std::optional<UserEntity>& user = BlocScope::of<auth::AuthBloc>().state().user;
    if (user && !Access::canChangeOrderStatus(*user, order.orderSource == "menu")) {
        showNoPermissionToChangeStatus(anchor);
        co_return;
    }
    const QStringList actions = orderStatusActions(order);
    if (actions.isEmpty())
        co_return;
    QList<ScopeOption<QString>> options;
    for (const QString& action : actions)
        options.append({action, orderStatusActionLabel(order, action)});
    const auto picked = co_await showScopeMenu(anchor, options, order.progress.value_or(QString{}));
    if (!picked)
        co_return;
    changing.insert(order.id);
    try {
        co_await handleOrderAction(QPointer<QWidget>{anchor}, order, picked->value);
    } catch (const std::exception&) {
        changing.remove(order.id);
        throw;
    }
    changing.remove(order.id);
}

Node money16(const Prop<OrderModel>& order)
{
    return Label{[order] { return money(order().total)(); },
                 {.weight = 700, .align = Align::end, .maxLines = 1, .shrinkToFit = true}};
}

Node paymentCell(const Prop<OrderModel>& order)
{
    return Keyed{[order] { return order().paymentType; },
                 [order](const QString& code) -> Node {
                     if (DeliveryApps::isApp(code))
                         return Row{DeliveryAppBadge{code}, Spacer{}};
                     const Color ink = code == "pay-later" ? AppColors::warning : AppColors::secondaryText;
                     return Row{Icon{orderPaymentIconOf(code), 16_sp, ink},
                                Label{[order] { return orderPaymentText(order())(); },
                                      {.role = TextRole::label, .weight = 400, .maxLines = 1}}}
                         .spacing(6);
                 }};
}

/// A row shows whichever order lands in its place, and is named after it.
void nameAfter(QWidget* row, const QString& prefix, const Prop<OrderModel>& order)
{
    bind(row, [row, prefix, order] { row->setObjectName(prefix + order().id); });
}

} // namespace

QSet<QString>& ordersChanging()
{
    static QSet<QString> changing;
    return changing;
}

OrderModel shownOrder(const OrderModel& listed)
{
    return BlocScope::of<AnsweredOrders>().applied(listed);
}

void reprintOrder(QWidget* context, const OrderModel& order)
{
    spawn(printOrderReceipt(QPointer<QWidget>{context}, order));
}

Node orderBranchName(Prop<OrderModel> order, Length fontSize)
{
    return Row{Icon{Icons::store, fontSize.px() + 2, AppColors::mutedText},
               Label{[order] {
                         const auto& branch = order().branch;
                         return branch ? (languageCode() == "ar" ? branch->nameAR : branch->nameEN) : QString{};
                     },
                     {.size = fontSize, .color = AppColors::mutedText, .maxLines = 1}}
                   .expanded()}
        .spacing(4);
}

Node orderStatusBadge(Prop<OrderModel> order)
{
    return StatusBadge{{.label = [order] { return orderStatusPill(order()).label(); },
                        .color = [order] { return orderStatusPill(order()).color; },
                        .showDot = true}};
}

Node orderProgressBadge(Prop<OrderModel> order)
{
    const auto pill = [order] { return orderProgressPill(order()); };
    return StatusBadge{{.label = [pill] { return pill() ? pill()->label() : QString{}; },
                        .color = [pill] { return pill() ? pill()->color : AppColors::mutedText; },
                        .showDot = true}}
        .visible([pill] { return pill().has_value(); });
}

Node orderStatusCell(Prop<OrderModel> order, const Node& child)
{
    auto* cell = new View;
    const auto hasActions = [order] { return !orderStatusActions(order()).isEmpty(); };
    Tappable{
        {.label = tr("changeStatus"),
         .enabled = hasActions,
         .decoration = {.radius = 12},
         .onTap = [cell, order] { changeStatusFromList(cell, order()); }},
        Row{child, Icon{Icons::expandMore, 18, AppColors::iconColor}.visible(hasActions), Spacer{}}.spacing(4).padding(
            0, 4)}
        .named("statusCell")
        .attachTo(cell);
    return cell;
}

Node orderTile(Prop<OrderModel> order, Prop<bool> showBranch)
{
    auto* tile = new View;
    const Node details = Row{
        Icon{Icons::schedule, 14_sp, AppColors::mutedText},
        Label{[order] { return leftToRight(AppDateUtils::formatDateTime(order().time)); },
              {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1}},
        Icon{[order] { return orderPaymentIconOf(order().paymentType); }, 14_sp, AppColors::mutedText},
        Icon{Icons::shoppingBagOutlined, 14_sp, AppColors::mutedText},
        Label{[order] { return QString::number(order().items.size()); },
              {.role = TextRole::caption, .color = AppColors::mutedText}},
        Icon{Icons::schedule, 14_sp, AppColors::warning}.visible(
            [order] { return order().paymentType == "pay-later"; }),
        Spacer{}}.spacing(6);
    const Node chips = Wrap{
        Keyed{[order] { return std::pair{order().orderSource, order().type}; },
              [](const auto& key) { return orders::OrderSourceChip{key.first, key.second}; }},
        Keyed{[order] { return order().paymentType; },
              [](const QString& code) -> Node {
                  return DeliveryApps::isApp(code) ? DeliveryAppBadge{code} : Node{};
              }}}.spacing(6, 4);
    Tappable{
        {.label = [order] { return orderNumberLabel(order()); },
         .decoration = AppDecor::card(16),
         .onTap = [tile, order] { openOrderDetails(tile, order()); },
         .onLongPress = [tile, order] { reprintOrder(tile, order()); }},
        Row{Center{Label{[order] { return orderNumberLabel(order()); },
                         {.weight = 700, .maxLines = 1, .ltr = true, .shrinkToFit = true}}}
                .size(48)
                .decorated(AppDecor::inset()),
            Column{When{[order, showBranch] { return showBranch() && order().branch.has_value(); },
                        orderBranchName(order, 12)},
                   Label{[order] { return tr("orderNumber")() + " " + order().orderId.value_or(order().id); },
                         {.weight = 700, .maxLines = 1}},
                   details, chips}
                .spacing(4)
                .expanded(),
            Column{money16(order), orderStatusBadge(order), orderProgressBadge(order)}.spacing(4).align(Align::end)}
            .spacing(12)
            .align(Align::start)
            .padding(14)}
        .named("openOrder")
        .attachTo(tile);
    nameAfter(tile, "orderTile_", order);
    return Node{tile}.padding({.bottom = 8});
}

Node ordersTableHeader()
{
    const auto head = [](const char* key) {
        return Label{tr(key),
                     {.role = TextRole::caption, .weight = 700, .color = AppColors::secondaryText, .maxLines = 1}};
    };
    return gridRow({head("orderNumber"), head("customer"), head("ordersColDateTime"), head("paymentMethodCol"),
                    head("ordersColOrderStatus"), head("ordersColInvoiceStatus"), head("total")},
                   Node{Gap{0}})
        .padding(16, 0)
        .height(44_r)
        .decorated({.fill = AppColors::subtleBg});
}

Node orderTableRow(Prop<OrderModel> order, Prop<bool> showBranch)
{
    auto* row = new View;
    // A phone number keeps its digits in order inside Arabic text.
    const Text customer = [order] {
        const auto text = orderCustomerText(order());
        if (!text)
            return QString{"—"};
        const auto& c = order().customer;
        return c && c->phone && c->phone->trimmed() == *text ? isolateLeftToRight(*text) : *text;
    };
    const Node number =
        Column{Label{[order] { return orderNumberLabel(order()); }, {.weight = 700, .maxLines = 1, .ltr = true}},
               Keyed{[order] { return std::pair{order().orderSource, order().type}; },
                     [](const auto& key) { return orders::OrderSourceChip{key.first, key.second}; }},
               When{[order, showBranch] { return showBranch() && order().branch.has_value(); },
                    orderBranchName(order, 11)}}
            .spacing(3);
    const Node when = Column{Label{[order] { return clockTime(AppDateUtils::fromUnix(order().time)); },
                                   {.weight = 600, .maxLines = 1, .ltr = true}},
                             Label{[order] { return AppDateUtils::formatDate(order().time); },
                                   {.size = 11_sp, .color = AppColors::mutedText, .maxLines = 1, .ltr = true}}}
                          .spacing(2);
    const Node progress = orderStatusCell(
        order, Stack{orderProgressBadge(order), Label{"—", {.color = AppColors::mutedText}}.visible(
                                                    [order] { return !orderProgressPill(order()).has_value(); })});
    const Node view = Row{Spacer{}, Label{tr("ordersView"), {.role = TextRole::label, .color = AppColors::iconColor}},
                          Icon{Icons::chevronRight, 18_sp, AppColors::iconColor}}
                          .spacing(2);
    Tappable{{.label = [order] { return orderNumberLabel(order()); },
              .decoration = {.border = AppColors::divider, .borderSides = Sides::top},
              .onTap = [row, order] { openOrderDetails(row, order()); },
              .onLongPress = [row, order] { reprintOrder(row, order()); }},
             gridRow({number,
                      Label{customer,
                            {.size = 13_sp,
                             .color =
                                 [order] {
                                     return orderCustomerText(order()) ? AppColors::titleColor : AppColors::mutedText;
                                 },
                             .maxLines = 2}},
                      when, paymentCell(order), progress, Row{orderStatusBadge(order), Spacer{}}, money16(order)},
                     view)
                 .padding(16, 8)}
        .minHeight(60_r)
        .named("openOrder")
        .attachTo(row);
    nameAfter(row, "orderRow_", order);
    return row;
}

Node ordersTableSkeletonRow()
{
    std::array<Node, 7> cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = Shimmer{6}.height(14).padding({.end = Length(i % 2 == 0 ? 8 : 24)});
    return gridRow(cells, Node{Gap{0}}).padding(16, 0).height(60_r);
}

} // namespace vantrel::order_history
