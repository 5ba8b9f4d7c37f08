#include "features/order_history/presentation/history/orders_phone_tab.h"

#include "core/utils/dates.h"
#include "core/utils/delivery_apps.h"
#include "features/order_history/presentation/details/order_details_screen.h"
#include "features/order_history/presentation/filters/history_filter_bar.h"
#include "features/order_history/presentation/history/order_rows.h"
#include "features/order_history/presentation/history/orders_list_tab.h"
#include "features/order_history/presentation/rows/order_row_labels.h"
#include "features/orders/presentation/order_labels.h"
#include "shared/ui.h"
#include "shared/widgets/delivery_app_logo.h"
#include "shared/widgets/phone_segmented.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace vantrel::order_history {
namespace {

using orders::OrderModel;

constexpr int loadAheadPixels = 600;
constexpr auto searchPause = std::chrono::milliseconds{400};

OrdersRepository& repository()
{
    return BlocScope::of<OrdersRepository>();
}

const OrdersState& state()
{
    return BlocScope::of<OrdersBloc>().state();
}

const TextStyle pillWordStyle{.size = 12_psp, .weight = 700, .maxLines = 1, .lineHeight = 1.2};

/// An icon and, while `withWord`, its word; without it the word is still what a screen reader says.
Node typePill(Icons icon, Text word, Prop<Color> ink, Prop<Color> fill, Prop<bool> withWord)
{
    TextStyle style = pillWordStyle;
    style.color = ink;
    return Row{Icon{icon, 13_pd, ink}, Label{word, style}.visible(withWord)}
        .spacing(4_pd)
        .padding(8_pd, 0)
        .height(22_pd)
        .decorated({.fill = fill, .radius = fullyRounded})
        .tooltip(word);
}

/// The source, the type and the platform: with their words while they all fit, else the source as its icon and the
/// platform as its logo, and the type too as its icon when even that does not fit.
class TypePills : public View {
public:
    explicit TypePills(Prop<OrderModel> order)
    {
        Keyed{[order] { return std::tuple{order().orderSource, order().type, order().paymentType}; },
              [this](const auto& key) { return build(std::get<0>(key), std::get<1>(key), std::get<2>(key)); }}
            .attachTo(this);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        View::resizeEvent(event);
        width_.set(width());
    }

private:
    static double wordWidth(const QString& word, const TextStyle& style)
    {
        return TextBlock{word, style}.naturalWidth();
    }

    Node build(const QString& source, const QString& type, const QString& payment)
    {
        const double iconPill = (8_pd).px() * 2 + (13_pd).px();
        const double gap = (6_pd).px();
        std::optional<std::tuple<Icons, QString, Color, Color>> sourcePill;
        if (source == "cashier")
            sourcePill = std::tuple{Icons::pointOfSale, QString{"cashier"}, AppColors::iconColor, AppColors::accentBg};
        else if (source == "menu")
            sourcePill = std::tuple{Icons::language, QString{"menu"}, AppColors::info, AppColors::infoBg};
        const std::optional<QString> typeKey = orders::orderTypeKey(type);
        const bool platform = DeliveryApps::isApp(payment);
        const auto fullWidth = [=](const QString& key) {
            return iconPill + (4_pd).px() + wordWidth(tr(key)(), pillWordStyle);
        };
        const auto allFit = [=, this] {
            double total = 0;
            int pieces = 0;
            if (sourcePill)
                total += fullWidth(std::get<1>(*sourcePill)), ++pieces;
            if (typeKey)
                total += fullWidth(*typeKey), ++pieces;
            if (platform) {
                const Length font = 11.5_sp;
                const TextStyle badgeStyle{.size = font, .weight = 700, .maxLines = 1, .lineHeight = 1.2};
                total +=
                    1.4 * font.px() + 16 + 4 + wordWidth(DeliveryApps::nameOf(payment, languageCode()), badgeStyle);
                ++pieces;
            }
            return total + gap * std::max(0, pieces - 1) <= width_();
        };
        const auto typeWordFits = [=, this] {
            if (allFit())
                return true;
            double total = typeKey ? fullWidth(*typeKey) : 0;
            int pieces = typeKey ? 1 : 0;
            if (sourcePill)
                total += iconPill, ++pieces;
            if (platform)
                total += (32_pd).px(), ++pieces;
            return total + gap * std::max(0, pieces - 1) <= width_();
        };
        const Group pills = Wrap{}.spacing(6_pd, 4_pd);
        if (sourcePill) {
            const auto& [icon, key, ink, fill] = *sourcePill;
            pills.add(typePill(icon, tr(key), ink, fill, allFit));
        }
        if (typeKey) {
            pills.add(typePill(orders::orderTypeIcon(type), tr(*typeKey), AppColors::secondaryText,
                               AppColors::scaffoldBg, typeWordFits));
        }
        if (platform) {
            pills.add(Stack{DeliveryAppBadge{payment}.visible(allFit),
                            Center{DeliveryAppLogo{payment, 16_pd}}
                                .width(32_pd)
                                .height(22_pd)
                                .decorated({.fill = AppColors::subtleBg, .radius = 8})
                                .tooltip(DeliveryApps::nameOf(payment, languageCode()))
                                .visible([allFit] { return !allFit(); })});
        }
        return pills;
    }

    Var<int> width_{10'000};
};

Node typePills(const Prop<OrderModel>& order)
{
    return Node{new TypePills(order)};
}

/// The time, then as many of the payment icon, the payment text and the item count as the width holds; the count
/// goes first, then the text, then the icon.
class RowDetails : public View {
public:
    explicit RowDetails(Prop<OrderModel> order)
    {
        const auto method = [order] { return orders::orderDisplayPaymentType(order()); };
        const Text time = [order] { return clockTime(AppDateUtils::fromUnix(order().time)); };
        const Text payment = [method] { return orders::orderPaymentMethodText(method())(); };
        const Text count = [order] { return QString::number(order().items.size()); };
        const TextStyle timeStyle{.size = 14_psp, .weight = 700, .maxLines = 1, .ltr = true, .shrinkToFit = true};
        const TextStyle paymentStyle{.size = 12.5_psp, .color = AppColors::secondaryText, .maxLines = 1};
        const TextStyle countStyle{.size = 12.5_psp, .color = AppColors::mutedText, .maxLines = 1};
        const auto widthOf = [](const Text& text, const TextStyle& style) {
            return TextBlock{text(), style}.naturalWidth();
        };
        const auto room = [this] { return width_() - 1; };
        const auto timeWidth = [=] { return widthOf(time, timeStyle); };
        const auto icon = (16_pd).px();
        const auto showsIcon = [=] { return timeWidth() + 12 + icon <= room(); };
        const auto showsText = [=] { return showsIcon() && timeWidth() + 12 + icon + 4 + 24 <= room(); };
        const auto showsCount = [=] {
            return showsText() && timeWidth() + 12 + icon + 4 + widthOf(payment, paymentStyle) + 12 + icon + 4 +
                                          widthOf(count, countStyle) <=
                                      room();
        };
        Row{Label{time, timeStyle},
            Row{Icon{[method] { return orders::orderPaymentMethodIcon(method()); }, 16_pd, AppColors::mutedText},
                Label{payment, paymentStyle}.visible(showsText)}
                .spacing(4)
                .visible(showsIcon),
            Row{Icon{Icons::inventory2Outlined, 16_pd, AppColors::mutedText}, Label{count, countStyle}}
                .spacing(4)
                .visible(showsCount)}
            .spacing(12)
            .justify(Align::start)
            .attachTo(this);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        View::resizeEvent(event);
        width_.set(width());
    }

private:
    Var<int> width_{10'000};
};

Node phoneRow(Prop<OrderModel> order, Prop<bool> showBranch)
{
    auto* row = new View;
    const Prop<OrderModel> shown = [order] { return shownOrder(order()); };
    const auto method = [shown] { return orders::orderDisplayPaymentType(shown()); };
    const Node details = Node{new RowDetails(shown)};
    const Text customer = [shown] { return orderCustomerText(shown()).value_or(QString{}); };
    Tappable{
        {.label = [shown] { return orderNumberLabel(shown()); },
         .onTap = [row, shown] { openOrderDetails(row, shown()); },
         .onLongPress = [row, shown] { reprintOrder(row, shown()); }},
        Row{Center{Label{[shown] { return orderNumberLabel(shown()); },
                         {.size = 13_psp, .weight = 700, .maxLines = 1, .ltr = true, .shrinkToFit = true}}}
                .size(46_pd)
                .decorated({.fill = AppColors::scaffoldBg, .radius = 12_pd}),
            Column{details, typePills(shown),
                   Row{Icon{Icons::personOutline, 14_pd, AppColors::mutedText},
                       Label{customer, {.size = 12.5_psp, .color = AppColors::mutedText, .maxLines = 1}}.expanded()}
                       .spacing(4_pd)
                       .visible([customer] { return !customer().isEmpty(); }),
                   When{[shown, showBranch] { return showBranch() && shown().branch.has_value(); },
                        orderBranchName(shown, 12_psp)}}
                .spacing(4_pd)
                .expanded(),
            Column{Label{[shown] { return money(shown().total)(); },
                         {.size = 14_psp, .weight = 800, .align = Align::end, .maxLines = 1, .shrinkToFit = true}},
                   orderStatusCell(shown, Column{orderStatusBadge(shown), orderProgressBadge(shown)}.spacing(4_pd))}
                .spacing(6_pd)
                .align(Align::end)
                .maxWidth(140_pd),
            Icon{Icons::chevronRight, 18_pd, AppColors::placeholder}}
            .spacing(12_pd)
            .padding(12_pd, 10_pd)}
        .named("phoneRow_" + order().id)
        .attachTo(row);
    return row;
}

} // namespace

OrdersListPhoneTab::OrdersListPhoneTab() : search_(state().search ? state().search->input : QString{})
{
    setObjectName("ordersPhoneTab");
    Column{header(), body().expanded()}.attachTo(this);
    bind(this, [this] {
        BlocScope::of<OrdersBloc>().state();
        const Untracked untracked;
        absorb();
    });
}

void OrdersListPhoneTab::absorb()
{
    history_.absorb(state());
    shown_.set(history_.orders());
    loading_.set(history_.pageBeingLoaded());
    if (!history_.orders().isEmpty())
        QTimer::singleShot(0, this, [this] { loadIfShort(); });
}

void OrdersListPhoneTab::loadMore(bool manual)
{
    if (const auto page = history_.nextPage(state(), manual)) {
        loading_.set(page);
        spawn(repository().fetchOrders(*page));
    }
}

void OrdersListPhoneTab::loadIfShort()
{
    auto* area = qobject_cast<QAbstractScrollArea*>(scroll_.data());
    if (!area)
        return;
    const QScrollBar* bar = area->verticalScrollBar();
    if (std::max(0, bar->maximum() - bar->value()) < loadAheadPixels)
        loadMore(false);
}

Node OrdersListPhoneTab::header()
{
    const Node search = TextField{search_,
                                  {.name = "searchOrders",
                                   .hint = tr("searchOrdersHint"),
                                   .icon = Icons::search,
                                   .trailing = AppIconButton{{.icon = Icons::close,
                                                              .tooltip = tr("clear"),
                                                              .style = AppIconButtonStyle::ghost,
                                                              .size = 36,
                                                              .onPressed =
                                                                  [this] {
                                                                      search_.set({});
                                                                      searchChanged({});
                                                                  }}}
                                                   .visible([this] { return !search_().isEmpty(); }),
                                   .height = 44_pd,
                                   .fill = AppColors::subtleBg,
                                   .onChanged = [this](const QString& text) { searchChanged(text); },
                                   .onSubmitted = [this] { searchNow(search_()); }}};
    return Column{When{[] { return mayManage(); }, search},
                  PhoneSegmented<std::optional<QString>>{
                      [] { return state().statusFilter; },
                      {{.value = std::nullopt, .label = tr("allCategories"), .name = "statusAll"},
                       {.value = QString{"accepted"}, .label = tr("accepted"), .name = "statusAccepted"},
                       {.value = QString{"refunded"}, .label = tr("returned"), .name = "statusReturned"}},
                      [](std::optional<QString> status) { repository().setStatusFilter(status); }},
                  OrdersHistoryFilterBar{true},
                  Label{[] { return tr("ordersTotalCount").with("count", state().totalItems)(); },
                        {.size = 13_psp, .weight = 600, .color = AppColors::secondaryText}}
                      .visible([] { return state().totalItems > 0; })
                      .named("ordersTotal"),
                  staleListStrip(true),
                  Box{{.fill = AppColors::iconColor, .radius = fullyRounded}}.height(3_pd).opacity(
                      [this] { return state().isLoading && !shown_().isEmpty() && !loading_() ? 1.0 : 0.0; })}
        .spacing(10_pd)
        .padding(16_pd, 12_pd);
}

Node OrdersListPhoneTab::dayGroup(Prop<DayGroup> group)
{
    const Text headerText = [group] {
        const QDate day = group().day;
        const QString date = dayMonth(day, now(), languageCode());
        const auto label = dayLabelKey(day, now());
        return label ? tr(*label)() + " · " + date : date;
    };
    const auto keyOf = [](const OrderModel& order) { return order.id; };
    const auto rows = [group] { return group().orders; };
    const Prop<bool> showBranch = [] { return historyShowsBranch(); };
    return Column{Row{Label{headerText, {.size = 14_psp, .weight = 700, .maxLines = 1}}.expanded().named("dayHeader"),
                      Label{[group] { return tr("ordersCountLabel").with("count", group().orders.size())(); },
                            {.size = 12.5_psp, .color = AppColors::mutedText, .maxLines = 1}}}
                      .spacing(8_pd)
                      .padding(20_pd, 0),
                  Column{}
                      .each(rows, keyOf, [showBranch](Prop<OrderModel> order) { return phoneRow(order, showBranch); })
                      .decorated(AppDecor::card(14_pd))
                      .padding(16_pd, 0)}
        .spacing(8_pd);
}

Node OrdersListPhoneTab::body()
{
    const auto groups = [this] { return groupByDay(shown_()); };
    const auto keyOf = [](const DayGroup& group) { return group.day.toString(Qt::ISODate); };
    const Node list =
        Scroll{
            {.onRefresh = [] { return repository().fetchOrders(); }, .onNearEnd = [this] { loadMore(false); }},
            Column{
                Column{}.each(groups, keyOf, [this](Prop<DayGroup> group) { return dayGroup(group); }).spacing(14_pd),
                Row{Spinner{18, AppColors::iconColor, 2},
                    Label{tr("loadingOlderOrders"), {.size = 13_psp, .color = AppColors::mutedText}}}
                    .spacing(8_pd)
                    .justify(Align::center)
                    .visible([this] { return loading_().has_value(); })
                    .named("loadingOlder"),
                AppButton{{.label = tr("loadMore"),
                           .icon = Icons::expandMore,
                           .height = 44_pd,
                           .backgroundColor = AppColors::accentBg,
                           .foregroundColor = AppColors::iconColor,
                           .onPressed = [this] { loadMore(true); }}}
                    .named("loadMore")
                    .padding(16_pd, 0)
                    .visible([this] {
                        return !loading_() && history_.loadedPage() < state().totalPages && !shown_().isEmpty();
                    })}
                .spacing(14_pd)
                .padding({.top = 4_pd, .bottom = 16_pd})}
            .named("phoneOrdersScroll");
    scroll_ = list.widget();
    const auto phase = [this] {
        if (!shown_().isEmpty())
            return 1;
        return state().isLoading ? 0 : 2;
    };
    return Column{
        list.visible([phase] { return phase() == 1; }).expanded(),
        Keyed{phase, [](int phase) -> Node {
                  if (phase == 1)
                      return Node{};
                  if (phase == 0) {
                      const Group cards = Column{}.spacing(14_pd);
                      for (int card = 0; card < 2; ++card) {
                          const Group rows = Column{}.spacing(12_pd);
                          for (int row = 0; row < 4; ++row) {
                              rows.add(Row{
                                  Shimmer{12}.size(46_pd),
                                  Column{Shimmer{6}.height(12_pd), Shimmer{6}.height(10_pd).width(90_pd)}
                                      .spacing(6_pd)
                                      .expanded(),
                                  Column{Shimmer{6}.height(12_pd).width(50_pd), Shimmer{6}.height(10_pd).width(40_pd)}
                                      .spacing(6_pd)}
                                           .spacing(12_pd));
                          }
                          cards.add(rows.padding(14_pd).decorated(AppDecor::card(14_pd)));
                      }
                      return cards.padding(16_pd, 0).named("phoneSkeleton");
                  }
                  return Keyed{[] {
                                   if (state().error)
                                       return cashierAppUsable() ? 1 : 2;
                                   return state().search ? 3 : 4;
                               },
                               [](int kind) -> Node {
                                   if (kind == 1)
                                       return EmptyState{{.icon = Icons::cloudOff,
                                                          .title = tr("error"),
                                                          .message = tr("failedToLoadOrders")}};
                                   if (kind == 2)
                                       return EmptyState{{.icon = Icons::extensionOff,
                                                          .title = tr("cashierModuleNotInstalledTitle")}};
                                   if (kind == 3)
                                       return EmptyState{{.icon = Icons::searchOff, .title = tr("noResults")}};
                                   return EmptyState{{.icon = Icons::receiptLong, .title = tr("noOrders")}};
                               }};
              }}};
}

void OrdersListPhoneTab::searchChanged(const QString& text)
{
    searchTimer_.stop();
    if (text.trimmed().isEmpty()) {
        repository().setSearch(std::nullopt);
        return;
    }
    searchTimer_.start(searchPause, [this, text] { searchNow(text); });
}

void OrdersListPhoneTab::searchNow(const QString& text)
{
    searchTimer_.stop();
    repository().setSearch(OrdersSearch::parse(text));
}

} // namespace vantrel::order_history
