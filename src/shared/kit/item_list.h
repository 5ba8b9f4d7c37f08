#pragma once

#include "shared/kit/accessibility.h"
#include "shared/kit/node.h"

#include <QRegion>

class QKeyEvent;

namespace vantrel {

/// The one list for rows that grow with the data: orders, ledger entries, kitchen and driver cards, report rows.
/// It is a `QListView`: only the rows in sight are painted, by the screen, and no row is a widget. Rows are keyed
/// by id, so when the list changes the rows that stay keep their place, the scroll position and the focus; when the
/// focused row goes, the focus moves on to the next one.
///
///     ItemList{{.label = tr("transactions"),
///               .count = [this] { return rows_().size(); },
///               .describe = [this](qsizetype i) { return ItemList::Row{rows_()[i].id, describeEntry(rows_()[i])}; },
///               .heightOf = [this](qsizetype i, int width) { return entryHeight(rows_()[i], width); },
///               .paint = [this](QPainter& p, const QRectF& area, qsizetype i) { paintEntry(p, area, rows_()[i]); },
///               .loadMore = {.available = hasMore, .onLoad = [this] { loadMore(); }},
///               .empty = EmptyState{{.title = tr("noTransactions")}}}}
struct ItemList : Node {
    /// What the list knows of a row.
    struct Row {
        QString id;
        /// What a screen reader says of it. It says what the row shows: the row is measured again when it changes.
        QString label;
        /// A section's header: it is painted like a row, but never tapped.
        bool header = false;
        /// What the row shows that its label does not say and that leaves its height as it is, such as where it lies
        /// in a card: a change paints the row again without measuring it.
        QString look;
    };
    /// A footer row that asks for the next page while `available`.
    struct LoadMore {
        Prop<bool> available = false;
        /// Greys the footer out while the page is on its way.
        Prop<bool> busy = false;
        Callback onLoad;
    };
    struct Options {
        /// For screen readers.
        Text label;
        Prop<qsizetype> count;
        /// Read for every row whenever the list changes, so keep it cheap.
        std::function<Row(qsizetype index)> describe;
        /// In pixels at `width`; rows may differ. Asked again when the row's label, the width or the scale changes.
        std::function<int(qsizetype index, int width)> heightOf;
        /// Paints the row into `area`, which is as wide as the list. The kit adds the press, hover and focus. Read the
        /// rows themselves untracked: the list follows them through `describe`, and a paint that tracks them would
        /// paint every row in sight again whenever one joins or changes.
        std::function<void(QPainter& painter, const QRectF& area, qsizetype index)> paint;
        /// Without it the rows are only read.
        std::function<void(qsizetype index)> onTap;
        /// In place of `onTap`, for rows with buttons painted on them: where the tap landed and the row's area, as
        /// `paint` is given it. Enter and Space give a point outside the area.
        std::function<void(qsizetype index, QPointF at, const QRectF& area)> onTapAt;
        /// With `onTapAt`: the buttons painted on the row, where each lies in `area` (as `paint` is given it) and what
        /// it does, the same code as its tap, so that screen readers reach them. A row's own action is Enter's.
        std::function<PaintedParts(qsizetype index, const QRectF& area)> parts;
        /// A key on the current row; true when it was used.
        std::function<bool(qsizetype index, const QKeyEvent& key)> onKey;
        /// A held press on a row, a right click on it, or the menu key on the current row.
        std::function<void(qsizetype index)> onLongPress;
        LoadMore loadMore;
        /// Shown over the list while it has no rows.
        Node empty;
        /// As high as its rows, for a page that scrolls as a whole; otherwise it scrolls by itself.
        bool fitsContent = false;
        /// With it, rows stand side by side in this many equal columns of the list's width, and wrap: a grid of
        /// cards. `heightOf` and `paint` then get a cell's width.
        std::function<int(int width)> columns;
        /// Of the press, hover and focus feedback.
        Length radius = 0;
        /// In pixels, how far in from each side the rows paint nothing, as cards set in from the list's edges: what
        /// changes only there, such as the scroll bar over the list, paints no row again.
        Prop<int> bareSides = 0;
        /// Paints all of `area` (in the list's coordinates) as it lies under the rows, which makes the list opaque: a
        /// scroll then moves the pixels in sight rather than painting them all again.
        std::function<void(QPainter& painter, const QRect& area)> background;
        /// With a background, the part of the row at `area` that `paint` covers with opaque pixels, given the same
        /// painter: the background is not painted there. Asked of each row about to be painted, before any is.
        std::function<QRegion(QPainter& painter, const QRectF& area, qsizetype index)> covers;
    };

    /// A row's id.
    static constexpr int idRole = Qt::UserRole;

    explicit ItemList(Options options);
};

} // namespace vantrel
