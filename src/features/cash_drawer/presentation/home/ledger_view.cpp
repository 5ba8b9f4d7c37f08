/*
 * Shows the ledger in two shapes from one list view: a desktop card that scrolls by itself, and
 * phone cards by day inside the page's scrolling column. The bloc's entries are folded into rows,
 * flattened into LedgerItem values and kept in items_, from which counting, measuring, describing
 * and painting all read. Rows are painted and not built as widgets, so heightOf() and paint() must
 * agree on each item's layout. Loading, empty and stale states are settled before the list is
 * built.
 */
#include "features/cash_drawer/presentation/home/ledger_view.h"

#include "features/cash_drawer/presentation/home/transaction_tile.h"
#include "shared/kit/item_list.h"
#include "shared/kit/painting.h"
#include "shared/ui.h"

#include <QAbstractScrollArea>
#include <QLocale>

namespace vantrel::cash_drawer {
namespace {

enum class Phase { loading, empty, listed };

Phase phaseOf(const CashDrawerState& state)
{
    // Entries at hand win over loading, so a reload or the next page does not replace the list
    // with a spinner.
    if (!state.ledger.items.isEmpty())
        return Phase::listed;
    // A stale ledger without entries still counts as listed, because the notice with the retry
    // button lives inside the list view and the empty state would hide it.
    return state.ledgerLoading ? Phase::loading : state.ledgerStale ? Phase::listed : Phase::empty;
}

Node bodyOf(CashDrawerBloc& drawer, const Builder& list)
{
    // The key is the phase and not the whole state, so new entries reach the standing list instead
    // of building another one.
    return Keyed{select(drawer, phaseOf), [list](Phase phase) -> Node {
                     if (phase == Phase::loading)
                         return AppLoading{}.minHeight(160);
                     return phase == Phase::listed
                                ? list()
                                : EmptyState{{.icon = Icons::receiptLongOutlined, .title = tr("noTransactions")}};
                 }};
}

Node staleNotice(CashDrawerBloc& drawer)
{
    // Retry is off while a load is running, so repeated presses do not queue more requests.
    const Node retry = AppTextButton{{.label = tr("retry"),
                                      .enabled = [&drawer] { return !drawer.state().ledgerLoading; },
                                      .color = AppColors::warning,
                                      .height = 32_h,
                                      .onPressed = [&drawer] { drawer.add(CashDrawerLedgerRequested{}); }}};
    return NoticeBox{{.message = tr("drawerLedgerStale"),
                      .icon = Icons::syncProblem,
                      .color = AppColors::warning,
                      .fill = AppColors::warningBg,
                      .trailing = retry.named("retry")}}
        .padding(8)
        .visible(select(drawer, &CashDrawerState::ledgerStale));
}

QString dayLabel(QDate day)
{
    // Taken once, so that the day and year tests below cannot fall on two sides of midnight.
    const QDate today = now().date();
    if (day == today || day == today.addDays(-1))
        return tr(day == today ? "today" : "yesterday");
    // The year is added only when it is not the current one. On 2 January 2025, 1 January is
    // "yesterday", and 31 December gets its day, its month name and 2024.
    const QString date = QString::number(day.day()) + ' ' + QLocale{languageCode()}.monthName(day.month());
    return day.year() == today.year() ? date : date + ' ' + QString::number(day.year());
}

/// A row of the list: an entry, or on the phone also the header of a day, whose entries share a card.
struct LedgerItem {
    // When set, the item is a day's header and `row` is left at its default, so test this before
    // reading the row.
    std::optional<QDate> day;
    LedgerRow row;
    bool firstOfDay = false;
    bool lastOfDay = false;

    // The prefix keeps a header's id apart from the ids of entries, and the ISO date keeps it the
    // same in each language, as in "day:2025-03-09".
    QString id() const { return day ? "day:" + day->toString(Qt::ISODate) : row.id(); }
    bool operator==(const LedgerItem&) const = default;
};

QList<LedgerItem> itemsOf(const QList<CashDrawerTransactionEntity>& entries, bool byDay)
{
    QList<LedgerItem> items;
    if (!byDay) {
        for (const LedgerRow& row : groupLedgerRows(entries))
            items.append({.row = row});
        return items;
    }
    for (const LedgerDay& day : groupLedgerRowsByDay(groupLedgerRows(entries))) {
        items.append({.day = day.day});
        // A day with a single row gets both flags, so its slice is a whole card with all four
        // corners.
        for (qsizetype i = 0; i < day.rows.size(); ++i)
            items.append({.row = day.rows[i], .firstOfDay = i == 0, .lastOfDay = i == day.rows.size() - 1});
    }
    return items;
}

constexpr double dayGap = 12;
constexpr double underDay = 6;

// Shared by heightOf() and paint(); a style changed in only one of them would cut the label or
// leave a gap.
TextStyle dayStyle()
{
    return {.size = 13_psp, .weight = 700, .color = AppColors::mutedText};
}

/// The entries on the kit's list: one painted row each, however many pages were loaded.
class LedgerList : public View {
public:
    LedgerList(CashDrawerBloc& drawer, bool byDay) : drawer_(drawer), byDay_(byDay)
    {
        // Keeps the flattened items and the hidden flag in step with the bloc. Without a drawer
        // the amounts count as visible.
        bind(this, [this, byDay] {
            items_.set(itemsOf(drawer_.state().ledger.items, byDay));
            hidden_.set(drawer_.state().drawer && drawer_.state().drawer->amountsHidden);
        });
        // More can be loaded while the page is below the total: at page 2 of 5 the next request is
        // for page 3. By day the list is as tall as its content, since the phone page does the
        // scrolling; otherwise it paints the card behind its rows itself.
        const Node list = ItemList{
            {
                .label = tr("transactions"),
                .count = [this] { return items_().size(); },
                .describe = [this](qsizetype index) { return describe(items_()[index]); },
                .heightOf = [this](qsizetype index, int width) { return heightOf(index, width); },
                .paint = [this](QPainter& painter, const QRectF& area,
                                qsizetype index) { paint(painter, area, items_()[index]); },
                .loadMore =
                    {.available = [this] { return drawer_.state().ledger.page < drawer_.state().ledger.totalPages; },
                     .onLoad = [this] { drawer_.add(CashDrawerLedgerRequested{drawer_.state().ledger.page + 1}); }},
                .fitsContent = byDay,
                .background = byDay ? ItemList::Options{}.background
                                    : [this](QPainter& painter, const QRect&) { paintCardBehind(painter); },
            }}.named("transactions");
        // The cast relies on the list's widget being a scroll area. Its viewport is the origin
        // that paintCardBehind() maps the card to.
        rows_ = static_cast<QAbstractScrollArea*>(list.widget())->viewport();
        Column{staleNotice(drawer_), byDay ? list : list.expanded()}.attachTo(this);
    }

private:
    ItemList::Row describe(const LedgerItem& item) const
    {
        if (item.day)
            return {item.id(), dayLabel(*item.day), true};
        return {item.id(), describeLedgerRow(item.row, hidden_())};
    }

    int heightOf(qsizetype index, int width) const
    {
        const LedgerItem& item = items_()[index];
        if (item.day) {
            // The first header has no gap above it. With a label 18 high it takes 18 + 6 = 24, and
            // a later one 12 + 18 + 6 = 36.
            const int above = index == 0 ? 0 : qRound(dayGap);
            return above + TextBlock{dayLabel(*item.day), dayStyle()}.heightAt(width) + qRound(underDay);
        }
        return ledgerRowHeight(item.row, hidden_(), ledgerForm(), width);
    }

    void paint(QPainter& painter, const QRectF& area, const LedgerItem& item) const
    {
        if (item.day) {
            const TextBlock label{dayLabel(*item.day), dayStyle()};
            const double height = label.heightAt(qRound(area.width()));
            // Placed up from the bottom edge, so the gap above needs no index here: whatever
            // heightOf() added is left over at the top.
            const QRectF text{area.left(), area.bottom() - underDay - height, area.width(), height};
            label.paint(painter, text, AppColors::mutedText.resolve());
            return;
        }
        if (byDay_)
            paintCardPart(painter, area, item);
        paintLedgerRow(painter, area, item.row, hidden_(), ledgerForm());
    }

    /// The ledger's card as it lies under the list, so that the list can be opaque.
    void paintCardBehind(QPainter& painter) const
    {
        // The card is found by the name that DrawerLedgerList gives it. If either name changes,
        // the loop runs out of parents and no background is painted.
        const QWidget* card = parentWidget();
        while (card && card->objectName() != "ledger")
            card = card->parentWidget();
        if (!card)
            return;
        painter.fillRect(painter.clipBoundingRect(), AppColors::scaffoldBg.resolve());
        // The card is drawn at its full size, moved into the viewport's coordinates, so its border
        // and corners meet those of the real one. If the viewport starts 50 below the card's top,
        // the card is drawn from -50.
        paintDecoration(painter, QRectF{QPointF{rows_->mapFrom(card, QPoint{})}, QSizeF{card->size()}},
                        AppDecor::card());
    }

    /// The day's card, of which this row is a slice.
    static void paintCardPart(QPainter& painter, const QRectF& area, const LedgerItem& item)
    {
        const Decoration card = AppDecor::card();
        const double reach = card.radius().px() + 4;
        // Where the card goes on, it is drawn past the row so that its round corners fall outside
        // the clip. With a radius of 14 the reach is 18: a middle row from 100 to 150 draws a card
        // from 82 to 168 and shows only its straight sides.
        const QRectF whole = area.adjusted(0, item.firstOfDay ? 0 : -reach, 0, item.lastOfDay ? 0 : reach);
        painter.save();
        // The shadow reaches past the card's first and last rows.
        painter.setClipRect(area.adjusted(-3, item.firstOfDay ? -3 : 0, 3, item.lastOfDay ? 3 : 0));
        paintShadow(painter, whole, card);
        paintDecoration(painter, whole, card);
        painter.restore();
    }

    // Held by reference and used by the closures above, so the bloc must outlive the view.
    CashDrawerBloc& drawer_;
    bool byDay_;
    QWidget* rows_ = nullptr;
    Var<QList<LedgerItem>> items_;
    Var<bool> hidden_;
};

} // namespace

DrawerLedgerList::DrawerLedgerList(CashDrawerBloc& drawer)
    : Node(Column{Label{tr("transactions"), {.role = TextRole::section}}.padding(18, 10), Divider{},
                  bodyOf(drawer, [&drawer] { return new LedgerList(drawer, false); }).expanded()}
               .padding({1, 0, 1, 10})
               .decorated(AppDecor::card())
               .named("ledger"))
{}

// The list is not expanded here, because a scrolling column has no fixed height to share out.
DrawerLedgerPhoneList::DrawerLedgerPhoneList(CashDrawerBloc& drawer)
    : Node(Column{Row{Label{tr("transactions"), {.size = 17_psp, .weight = 700}}.expanded(),
                      Label{tr("newestFirst"), {.size = 12_psp, .color = AppColors::mutedText}}},
                  bodyOf(drawer, [&drawer] { return new LedgerList(drawer, true); })}
               .spacing(8)
               .named("ledger"))
{}

} // namespace vantrel::cash_drawer
