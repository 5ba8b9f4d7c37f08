/*
 * Shows past kitchen orders as a day-grouped list that is painted by hand and loaded page by page.
 * Loaded pages go into one order list, a binding turns that into header and order rows, and the
 * item list asks for each row's text, height and painting. Three coroutines fill the order list:
 * the next page, a silent first page on reopening, and a full restart. They share a generation
 * number, the next page number and the loading flags, so the order in which these are set matters.
 * The last list also lives in a static that outlasts the screen.
 */
#include "features/kitchen/presentation/screens/kitchen_history_screen.h"

#include "core/utils/dates.h"
#include "features/orders/presentation/order_labels.h"
#include "shared/kit/painting.h"

namespace vantrel::kitchen {
namespace {

constexpr int pageSize = KitchenRepository::historyPageSize;

/// The list as it was last loaded, for the next opening in the same sign-in.
struct KeptHistory {
    int session = -1;
    QList<orders::OrderModel> orders;
    // The page to fetch next, not the last one loaded.
    int page = 1;
    bool hasMore = true;
};

KeptHistory& kept()
{
    // One list for the whole process, made on first use. Each store replaces the one before.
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
    // Dine-in data is looked at first, so a cashier order that has it shows its table and not the
    // cashier label.
    if (order.hasDineInData())
        return {tr("table")() + " " + order.tableLabel(), Color{0xFF6366F1}};
    if (order.orderSource == "cashier")
        return {tr("cashier")(), Color{0xFF0D9488}};
    return {tr("menuAppOrders")(), Color{0xFF3B82F6}};
}

Node bar(int width)
{
    return Shimmer{6}.width(width).height(12);
}

} // namespace

QString historyDayLabel(qint64 time, const QString& language, const QDateTime& now)
{
    if (time < 1)
        return {};
    const QDate day = dateOf(time);
    // From 4 March to 5 March gives 1, whatever the clock times. A later date than now gives a
    // negative number and falls through to the dated label.
    const qint64 days = day.daysTo(now.date());
    if (days == 0)
        return tr("today")();
    if (days == 1)
        return tr("yesterday")();
    static const QStringList arabic{"يناير", "فبراير", "مارس",   "أبريل",  "مايو",   "يونيو",
                                    "يوليو", "أغسطس",  "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};
    static const QStringList english{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // QDate counts months from 1 and the lists from 0, so March is at index 2.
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
    // Hours 0 and 12 both show as 12, and 13 shows as 1. The mark is taken from the full hour, so
    // midnight is AM and noon PM.
    const int hour = at.hour() % 12 == 0 ? 12 : at.hour() % 12;
    const bool afternoon = at.hour() >= 12;
    const QString mark = language == "ar" ? (afternoon ? "م" : "ص") : (afternoon ? "PM" : "AM");
    return QString::number(hour) + ":" + QString::number(at.minute()).rightJustified(2, '0') + " " + mark;
}

KitchenHistoryScreen::KitchenHistoryScreen()
{
    // Another session number means another sign-in, whose screen must not show the kept orders.
    if (kept().session == repository_.session()) {
        orders_.set(kept().orders);
        page_ = kept().page;
        hasMore_.set(kept().hasMore);
    }
    bind(this, [this] { rows_.set(rows()); });
    Column{
        AppScreenBar{{.title = tr("kitchenHistory"), .actions = {refreshAction(true, [this] { spawn(refresh()); })}}},
        body().expanded(),
    }
        .attachTo(this);
    // With nothing to show, the first page loads in view of the user. A kept list stays visible
    // while its replacement is fetched.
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
        // Orders without a time get an invalid date. Neighbours of that kind still share a header,
        // whose label is then empty.
        const QDate date = order.time > 0 ? dateOf(order.time) : QDate{};
        if (header < 0 || day != date) {
            // The row's position is part of the key, so a day or an order that turns up twice in
            // the list still gets keys of its own.
            rows.append({.key = "day_" + QString::number(rows.size()), .header = true, .time = order.time});
            header = rows.size() - 1;
            day = date;
        }
        // The header is found by index, as appending rows may move the list's storage and leave a
        // reference dangling.
        ++rows[header].count;
        rows.append({.key = "order_" + order.id + "_" + QString::number(rows.size()), .order = order});
    }
    return rows;
}

Node KitchenHistoryScreen::body()
{
    const auto phase = [this] {
        // Orders win over loading: while a further page is fetched the list stays, and the
        // skeleton shows only when there is nothing else. With neither, phase 0 shows the empty or
        // failed message.
        if (!orders_().isEmpty())
            return 2;
        return loading_() ? 1 : 0;
    };
    return Keyed{
        phase, [this](int shown) -> Node {
            if (shown == 1)
                return skeleton();
            if (shown == 0) {
                // The message sits inside a scroll view so that the refresh gesture works with no
                // orders as well.
                const Node nothing = Column{
                    Gap{[] { return Length(screenHeight() * 0.32); }},
                    EmptyState{{.icon = [this] { return failed_() ? Icons::cloudOff : Icons::historyToggleOff; },
                                .title = [this] { return tr(failed_() ? "actionFailed" : "noHistory")(); }}},
                };
                return Scroll{{.onRefresh = [this] { return refresh(); }}, nothing};
            }
            return Column{historyList().expanded()}.paddingBy([] { return Insets::symmetric(16, 12); }).upTo(820);
        }};
}

namespace {

// heightOf and paint both use these sizes. A number changed in only one of them would cut cards
// off or leave holes.
constexpr double tilePadding = 14;
constexpr double tileGap = 10;
constexpr double lineGap = 4;
constexpr double headerHeight = 44;

TextStyle numberStyle()
{
    return {.role = TextRole::heading, .maxLines = 1, .ltr = true};
}

TextStyle badgeStyle(Color color)
{
    return {.role = TextRole::caption, .weight = 700, .color = color, .maxLines = 1};
}

TextStyle secondIdStyle()
{
    return {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1, .ltr = true};
}

TextStyle lineStyle()
{
    return {.role = TextRole::body, .color = AppColors::labelColor};
}

TextStyle timeStyle()
{
    return {.role = TextRole::caption, .color = AppColors::secondaryText, .maxLines = 1};
}

bool hasSecondId(const orders::OrderModel& order)
{
    // True only when the order has a non-empty orderId that differs from its id. The card then
    // shows the id on a second line, as its first line already carries orderId.
    return order.orderId && !order.orderId->isEmpty() && !order.id.isEmpty() && *order.orderId != order.id;
}

QString lineText(const orders::OrderItemModel& item, const QString& language)
{
    return QString::number(item.quantity) + "× " + item.getName(language);
}

} // namespace

Node KitchenHistoryScreen::historyList()
{
    // Every callback reads rows_ by index, so the count and the rows come from the same list.
    return ItemList{{
                        .label = tr("kitchenHistory"),
                        .count = [this] { return rows_().size(); },
                        .describe = [this](qsizetype index) { return describe(rows_()[index]); },
                        .heightOf = [this](qsizetype index, int width) { return heightOf(rows_()[index], width); },
                        .paint = [this](QPainter& painter, const QRectF& area,
                                        qsizetype index) { paint(painter, area, rows_()[index]); },
                        .loadMore = {.available = hasMore_, .busy = loading_, .onLoad = [this] { load(); }},
                    }}
        .named("historyList");
}

ItemList::Row KitchenHistoryScreen::describe(const Row& row) const
{
    const QString language = languageCode();
    if (row.header)
        return {row.key, historyDayLabel(row.time, language, now()) + " · " + QString::number(row.count), true};
    QStringList parts{"#" + row.order.orderId.value_or(row.order.id), typeOf(row.order).label,
                      historyTimeLabel(row.order.time, language)};
    for (const orders::OrderItemModel& item : row.order.items)
        parts.append(lineText(item, language));
    return {row.key, parts.join(", ")};
}

// Must add up the same parts that paint draws. A card has 14 of padding above and below plus the
// 10 of gap under it, so 38 before any text. Then come the number line, the second id if there is
// one, and each item with 4 above it.
int KitchenHistoryScreen::heightOf(const Row& row, int width) const
{
    if (row.header)
        return qRound(headerHeight);
    const int inner = width - qRound(2 * tilePadding);
    const QString language = languageCode();
    // A single "#" stands for the number, as this style holds one line and its height does not
    // depend on the length.
    double height = 2 * tilePadding + tileGap + TextBlock{"#", numberStyle()}.heightAt(inner);
    if (hasSecondId(row.order))
        height += lineGap + TextBlock{"#", secondIdStyle()}.heightAt(inner);
    for (const orders::OrderItemModel& item : row.order.items)
        height += lineGap + TextBlock{lineText(item, language), lineStyle()}.heightAt(inner);
    // Rounded up, so that a fraction of a pixel never cuts the last line.
    return qCeil(height);
}

void KitchenHistoryScreen::paint(QPainter& painter, const QRectF& area, const Row& row) const
{
    const QString language = languageCode();
    if (row.header) {
        // The band leaves 6 above and below inside the header row. Places are worked out from the
        // left and then passed through mirrored.
        const QRectF band = area.adjusted(0, 6, 0, -6);
        const double middle = band.center().y();
        painter.fillRect(mirrored({band.left(), middle - 10, 4, 20}, area), AppColors::iconColor.resolve());
        const TextStyle dayStyle{.role = TextRole::section, .weight = 700, .maxLines = 1};
        const QString day = historyDayLabel(row.time, language, now());
        const double dayWidth = TextBlock{day, dayStyle}.naturalWidth();
        paintText(painter, mirrored({band.left() + 14, band.top(), dayWidth, band.height()}, area), day, dayStyle);
        const TextStyle countStyle{.role = TextRole::caption,
                                   .weight = 700,
                                   .color = AppColors::iconColor,
                                   .align = Align::center,
                                   .ltr = true};
        const QString count = QString::number(row.count);
        const double pillWidth = std::max<double>(26, TextBlock{count, countStyle}.naturalWidth() + 16);
        // The day text starts at 14 and the pill 10 after it. For a day 60 wide and a one-digit
        // count, the pill runs from 84 to at least 110, and the line starts 10 further on.
        const QRectF pill{band.left() + 24 + dayWidth, middle - 11, pillWidth, 22};
        paintDecoration(painter, mirrored(pill, area), {.fill = AppColors::iconColor.withAlpha(0.13), .radius = 11});
        paintText(painter, mirrored(pill, area), count, countStyle);
        const double lineStart = pill.right() + 10;
        // The width is held at zero or more for when the day and the pill fill the row.
        painter.fillRect(mirrored({lineStart, middle, std::max(0.0, band.right() - lineStart), 1}, area),
                         AppColors::borderColor.resolve());
        return;
    }

    // The gap that heightOf counted is left empty below the card, which keeps neighbours apart.
    const QRectF card = area.adjusted(0, 0, 0, -tileGap);
    paintShadow(painter, card, AppDecor::card(14));
    paintDecoration(painter, card, AppDecor::card(14));
    const QRectF inner = card.adjusted(tilePadding, tilePadding, -tilePadding, -tilePadding);
    const orders::OrderModel& order = row.order;

    const QString number = "#" + order.orderId.value_or(order.id);
    const TextBlock numberBlock{number, numberStyle()};
    const double firstHeight = numberBlock.heightAt(qRound(inner.width()));
    // The number takes at most half of the width, so a long one leaves room for the badge and the
    // time.
    const double numberWidth = std::min<double>(numberBlock.naturalWidth(), inner.width() / 2);
    paintText(painter, mirrored({inner.left(), inner.top(), numberWidth, firstHeight}, card), number, numberStyle());

    const TypeLook type = typeOf(order);
    const TextStyle typeStyle = badgeStyle(type.color);
    const double badgeWidth = TextBlock{type.label, typeStyle}.naturalWidth() + 16;
    const QRectF badge{inner.left() + numberWidth + 8, inner.top() + (firstHeight - 22) / 2, badgeWidth, 22};
    paintDecoration(painter, mirrored(badge, card), {.fill = type.color.withAlpha(0.12), .radius = 8});
    // The 8 taken off each side is the 16 added to the badge's width, so the label has just its
    // natural width.
    paintText(painter, mirrored(badge.adjusted(8, 0, -8, 0), card), type.label, typeStyle);

    const QString time = historyTimeLabel(order.time, language);
    const double timeWidth = TextBlock{time, timeStyle()}.naturalWidth();
    paintText(painter, mirrored({inner.right() - timeWidth, inner.top(), timeWidth, firstHeight}, card), time,
              timeStyle());

    // From here top is the bottom of what has been drawn. Each line goes 4 below it and moves it
    // on by 4 plus its own height, in step with heightOf.
    double top = inner.top() + firstHeight;
    if (hasSecondId(order)) {
        const QString second = "#" + order.id;
        const double height = TextBlock{second, secondIdStyle()}.heightAt(qRound(inner.width()));
        paintText(painter, {inner.left(), top + lineGap, inner.width(), height}, second, secondIdStyle());
        top += lineGap + height;
    }
    for (const orders::OrderItemModel& item : order.items) {
        const QString text = lineText(item, language);
        const double height = TextBlock{text, lineStyle()}.heightAt(qRound(inner.width()));
        paintText(painter, {inner.left(), top + lineGap, inner.width(), height}, text, lineStyle());
        top += lineGap + height;
    }
}

Node KitchenHistoryScreen::skeleton()
{
    const Group tiles = Column{}.spacing(10);
    for (int i = 0; i < 8; ++i)
        tiles.add(Column{bar(130), bar(200), bar(160)}.spacing(10).padding(14).decorated(AppDecor::card(14)));
    return Scroll{Node{tiles}.padding(16, 12).upTo(820)}.named("historySkeleton");
}

// Called after each page that lands, so the next opening finds the orders together with the page
// number and end mark that belong to them.
void KitchenHistoryScreen::keep()
{
    kept() = {.session = repository_.session(), .orders = orders_(), .page = page_, .hasMore = hasMore_()};
}

// Appends the next page. A call during another load returns at once, so the same page is not
// fetched twice.
Action KitchenHistoryScreen::load()
{
    if (loading_())
        co_return;
    loading_.set(true);
    failed_.set(false);
    // The busy flag stays set while the load is parked here. refreshSilent clears it and calls
    // load again.
    if (refreshing_) {
        // Which page comes next is known once the fresh first page has landed; the load goes on from there.
        loadAfterRefresh_ = true;
        co_return;
    }
    // Read before the wait. If it has changed afterwards, a refresh started meanwhile and this
    // page belongs to a list that is gone.
    const int generation = generation_;
    const int session = repository_.session();
    try {
        const QList<orders::OrderModel> page = co_await repository_.fetchHistory(page_);
        if (generation != generation_ || session != repository_.session())
            co_return;
        orders_.set(orders_() + page);
        // A full page of 20 means there may be more, 7 means the end. If the last page happens to
        // be full, one more fetch brings an empty page, which ends the list without moving the
        // page number.
        hasMore_.set(page.size() == pageSize);
        if (!page.isEmpty())
            ++page_;
        keep();
    } catch (const std::exception&) {
        // An outdated load reports no failure and leaves the busy flag alone, as both now belong
        // to the newer one.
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
    // The dropped load will not clear its own busy flag, so it is cleared here. Otherwise no later
    // load would get past its first check.
    loading_.set(false);
    refreshing_ = true;
    loadAfterRefresh_ = false;
    const int session = repository_.session();
    try {
        const QList<orders::OrderModel> page = co_await repository_.fetchHistory(1);
        if (generation != generation_)
            co_return;
        if (session == repository_.session()) {
            // Replaces all kept pages, not only the first, so the next fetch must be page 2.
            orders_.set(page);
            page_ = 2;
            hasMore_.set(page.size() == pageSize);
            keep();
        }
    } catch (const std::exception&) {
        // The kept list stays on screen, and a load asked for meanwhile goes on from its pages.
        if (generation != generation_)
            co_return;
    }
    // Cleared before load is called, which would otherwise park itself again. The exchange resets
    // the request in the same step, and the busy flag falls because the parked load had set it.
    refreshing_ = false;
    if (std::exchange(loadAfterRefresh_, false)) {
        loading_.set(false);
        load();
    }
}

// Starts over with an empty list, so the skeleton shows while page 1 loads. A silent refresh still
// on its way finds the new generation and returns without touching these flags. They are all reset
// before load, which reads them first, and the wait makes this task last as long as that load.
Task<> KitchenHistoryScreen::refresh()
{
    ++generation_;
    refreshing_ = false;
    loadAfterRefresh_ = false;
    loading_.set(false);
    orders_.set({});
    page_ = 1;
    hasMore_.set(true);
    co_await Task<>(load());
}

} // namespace vantrel::kitchen
