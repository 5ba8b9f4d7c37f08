#include "features/kitchen/presentation/screens/kitchen_history_screen.h"

#include "core/utils/dates.h"
#include "features/orders/presentation/order_labels.h"

namespace vantrel::kitchen {
namespace {

constexpr int pageSize = KitchenRepository::historyPageSize;

/// The list as it was last loaded, for the next opening in the same sign-in.
struct KeptHistory {
    int session = -1;
    QList<orders::OrderModel> orders;
    int page = 1;
    bool hasMore = true;
};

KeptHistory& kept()
{
    static KeptHistory history;
    return history;
}

QDate dateOf(qint64 time)
{
    return AppDateUtils::fromUnix(time).date();
}

struct TypeLook {
    QString label;
    Color color;
};

TypeLook typeOf(const orders::OrderModel& order)
{
    if (order.hasDineInData())
        return {tr("table")() + " " + order.tableLabel(), Color{0xFF6366F1}};
    if (order.orderSource == "cashier")
        return {tr("cashier")(), Color{0xFF0D9488}};
    return {tr("menuAppOrders")(), Color{0xFF3B82F6}};
}

Node bar(int width)
{
    return Box{{.fill = AppColors::divider, .radius = 6}}.width(width).height(12);
}

} // namespace

QString historyDayLabel(qint64 time, const QString& language, const QDateTime& now)
{
    if (time < 1)
        return {};
    const QDate day = dateOf(time);
    const qint64 days = day.daysTo(now.date());
    if (days == 0)
        return tr("today")();
    if (days == 1)
        return tr("yesterday")();
    static const QStringList arabic{"يناير", "فبراير", "مارس",   "أبريل",  "مايو",   "يونيو",
                                    "يوليو", "أغسطس",  "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};
    static const QStringList english{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QString month = (language == "ar" ? arabic : english).at(day.month() - 1);
    QString label = QString::number(day.day()) + " " + month;
    if (day.year() != now.date().year())
        label += " " + QString::number(day.year());
    return label;
}

QString historyTimeLabel(qint64 time, const QString& language)
{
    if (time < 1)
        return {};
    const QTime at = AppDateUtils::fromUnix(time).time();
    const int hour = at.hour() % 12 == 0 ? 12 : at.hour() % 12;
    const bool afternoon = at.hour() >= 12;
    const QString mark = language == "ar" ? (afternoon ? "م" : "ص") : (afternoon ? "PM" : "AM");
    return QString::number(hour) + ":" + QString::number(at.minute()).rightJustified(2, '0') + " " + mark;
}

KitchenHistoryScreen::KitchenHistoryScreen()
{
    if (kept().session == repository_.session()) {
        orders_.set(kept().orders);
        page_ = kept().page;
        hasMore_.set(kept().hasMore);
    }
    Column{
        AppScreenBar{{.title = tr("kitchenHistory"), .actions = {refreshAction(true, [this] { spawn(refresh()); })}}},
        body().expanded(),
    }
        .attachTo(this);
    if (orders_().isEmpty())
        load();
    else
        refreshSilent();
}

QList<KitchenHistoryScreen::Row> KitchenHistoryScreen::rows() const
{
    // Only neighbours share a section, as the server sends the orders newest first.
    QList<Row> rows;
    qsizetype header = -1;
    std::optional<QDate> day;
    for (const orders::OrderModel& order : orders_()) {
        const QDate date = order.time > 0 ? dateOf(order.time) : QDate{};
        if (header < 0 || day != date) {
            rows.append({.key = "day_" + QString::number(rows.size()), .header = true, .time = order.time});
            header = rows.size() - 1;
            day = date;
        }
        ++rows[header].count;
        rows.append({.key = "order_" + order.id + "_" + QString::number(rows.size()), .order = order});
    }
    return rows;
}

Node KitchenHistoryScreen::body()
{
    const auto phase = [this] {
        if (!orders_().isEmpty())
            return 2;
        return loading_() ? 1 : 0;
    };
    return Keyed{
        phase, [this](int shown) -> Node {
            if (shown == 1)
                return skeleton();
            if (shown == 0) {
                const Node nothing = Column{
                    Gap{[] { return Length(screenHeight() * 0.32); }},
                    EmptyState{{.icon = [this] { return failed_() ? Icons::cloudOff : Icons::historyToggleOff; },
                                .title = [this] { return tr(failed_() ? "actionFailed" : "noHistory")(); }}},
                };
                return Scroll{{.onRefresh = [this] { return refresh(); }}, nothing};
            }
            const Node list = Column{}.spacing(10).each([this] { return rows(); }, &Row::key,
                                                        [this](const Prop<Row>& one) { return row(one); });
            return Scroll{{.onRefresh = [this] { return refresh(); }},
                          Column{list, loadMoreRow()}.spacing(10).padding(16, 12).upTo(820)};
        }};
}

Node KitchenHistoryScreen::row(const Prop<Row>& one)
{
    const Row shown = one();
    return shown.header ? sectionHeader(shown.time, shown.count) : tile(shown.order);
}

Node KitchenHistoryScreen::sectionHeader(qint64 time, int count)
{
    const QString day = historyDayLabel(time, languageCode(), now());
    return vantrel::Row{
        Box{{.fill = AppColors::iconColor, .radius = 2}}.width(4).height(20),
        Label{day, {.size = 16_sp, .weight = 700, .maxLines = 1}},
        Label{QString::number(count), {.size = 13_sp, .weight = 700, .color = AppColors::iconColor, .ltr = true}}
            .padding(8, 2)
            .decorated({.fill = [] { return AppColors::iconColor.withAlpha(0.13); }, .radius = 10}),
        Divider{}.expanded(),
    }
        .spacing(10)
        .padding(0, 6)
        .named("dayHeader");
}

Node KitchenHistoryScreen::tile(const orders::OrderModel& order)
{
    const TypeLook type = typeOf(order);
    const QString language = languageCode();
    const Group lines = Column{}.spacing(4);
    for (const orders::OrderItemModel& item : order.items) {
        lines.add(Label{QString::number(item.quantity) + "× " + item.getName(language),
                        {.size = 14_sp, .color = AppColors::labelColor}});
    }
    const bool secondId =
        order.orderId && !order.orderId->isEmpty() && !order.id.isEmpty() && *order.orderId != order.id;
    return Column{
        vantrel::Row{
            Label{"#" + order.orderId.value_or(order.id), {.size = 17_sp, .weight = 700, .maxLines = 1, .ltr = true}},
            Label{type.label, {.size = 12_sp, .weight = 700, .color = type.color, .maxLines = 1}}
                .padding(8, 3)
                .decorated({.fill = type.color.withAlpha(0.12), .radius = 8}),
            Spacer{},
            Label{historyTimeLabel(order.time, language),
                  {.size = 13_sp, .color = AppColors::secondaryText, .maxLines = 1}},
        }
            .spacing(8),
        Label{"#" + order.id, {.size = 12_sp, .color = AppColors::mutedText, .maxLines = 1, .ltr = true}}.visible(
            secondId),
        Node{lines},
    }
        .spacing(6)
        .padding(14)
        .decorated(AppDecor::card(14))
        .named("historyOrder_" + order.id);
}

Node KitchenHistoryScreen::skeleton()
{
    const Group tiles = Column{}.spacing(10);
    for (int i = 0; i < 8; ++i)
        tiles.add(Column{bar(130), bar(200), bar(160)}.spacing(10).padding(14).decorated(AppDecor::card(14)));
    return Scroll{Node{tiles}.padding(16, 12).upTo(820)}.named("historySkeleton");
}

Node KitchenHistoryScreen::loadMoreRow()
{
    return Keyed{[this] { return std::pair{hasMore_(), loading_()}; },
                 [this](const std::pair<bool, bool>& state) -> Node {
                     if (!state.first)
                         return {};
                     if (state.second)
                         return AppLoading{22, 2}.height(48);
                     return AppButton{{.label = tr("loadMore"),
                                       .icon = Icons::arrowDownward,
                                       .fullWidth = false,
                                       .height = 44,
                                       .backgroundColor = AppColors::iconColor,
                                       .isOutlined = true,
                                       .onPressed = [this] { load(); }}}
                         .alignSelf(Align::center)
                         .named("loadMore");
                 }};
}

void KitchenHistoryScreen::keep()
{
    kept() = {.session = repository_.session(), .orders = orders_(), .page = page_, .hasMore = hasMore_()};
}

Action KitchenHistoryScreen::load()
{
    if (loading_())
        co_return;
    loading_.set(true);
    failed_.set(false);
    const int generation = generation_;
    const int session = repository_.session();
    try {
        const QList<orders::OrderModel> page = co_await repository_.fetchHistory(page_);
        if (generation != generation_ || session != repository_.session())
            co_return;
        orders_.set(orders_() + page);
        hasMore_.set(page.size() == pageSize);
        if (!page.isEmpty())
            ++page_;
        keep();
    } catch (const std::exception&) {
        if (generation == generation_)
            failed_.set(true);
    }
    if (generation == generation_)
        loading_.set(false);
}

Action KitchenHistoryScreen::refreshSilent()
{
    // A page of the list on its way would land after the fresh first page, and is dropped.
    const int generation = ++generation_;
    loading_.set(false);
    const int session = repository_.session();
    try {
        const QList<orders::OrderModel> page = co_await repository_.fetchHistory(1);
        if (generation != generation_ || session != repository_.session())
            co_return;
        orders_.set(page);
        page_ = 2;
        hasMore_.set(page.size() == pageSize);
        keep();
    } catch (const std::exception&) {
        // The kept list stays on screen.
    }
}

Task<> KitchenHistoryScreen::refresh()
{
    ++generation_;
    loading_.set(false);
    orders_.set({});
    page_ = 1;
    hasMore_.set(true);
    co_await Task<>(load());
}

} // namespace vantrel::kitchen
