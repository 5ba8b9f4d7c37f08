/*
 * Paints the shift history as tiles in one ItemList and turns taps, keys and accessible parts into
 * open, print and delete. The geometry comes from tileOf and partsOf, and shiftTileButtons builds
 * on them, so painting, hit testing and the accessible parts agree on where the buttons are. The
 * list's callbacks fetch the current shifts through the options when they run, and RowLabels keeps
 * the rows' spoken texts between calls. Printing and deleting apply to closed shifts only, and
 * deleting also needs canDelete.
 */
#include "features/shift/presentation/management/shift_history_list.h"

#include "features/shift/presentation/shift_texts.h"
#include "shared/kit/item_list.h"
#include "shared/kit/painting.h"
#include "shared/widgets/texts.h"

#include <QKeyEvent>

namespace vantrel::shift {
namespace {

/// The gap under each tile.
constexpr int gap = 8;
// Used for the painted card and for the list's own radius, so that both follow the same corners.
constexpr Length tileRadius = 14;

// Holds translated text, which is why RowLabels drops its labels when the language changes.
QString describe(const ShiftEntity& shift)
{
    return dotted({shiftNumberText(shift), shift.userName.value_or(QString{}), fmtShiftDt(shift.openedAtDate()),
                   QString::number(shift.ordersCount), vantrel::tr(verdictOf(shift).key)});
}

// Leaves 1 free at either side and the gap at the bottom: a row 400 wide and 112 high gives a tile
// from x 1 to 399 and y 0 to 104.
QRectF tileOf(const QRectF& row)
{
    return row.adjusted(1, 0, -1, -gap);
}

/// The parts of a tile, as laid out from left to right; `place` turns them for the window's direction.
struct TileParts {
    QRectF badge;
    QRectF lines[3];
    QRectF status;
    // The column at the end; the status takes its top and the buttons its bottom.
    QRectF end;
};

// At a scale of 1, a tile from x 1 to 399 and 104 high has its inner area at x 15 to 385 and y 12
// to 92. The end column is 120 wide from x 265, the badge is 44 square at (15, 30), and the three
// lines start at x 71, each 182 wide and a third of 80 high.
TileParts partsOf(const QRectF& tile)
{
    const QRectF inner = tile.adjusted(14, 12, -14, -12);
    const double badge = (44_r).px();
    // Width and radius units may scale differently, so the column never gets narrower than two
    // buttons of 34_r with 8 between them. Keep this in step with the sizes in shiftTileButtons.
    const double endWidth = std::max((120_w).px(), 2 * (34_r).px() + 8);
    TileParts parts;
    parts.end = {inner.right() - endWidth, inner.top(), endWidth, inner.height()};
    parts.badge = {inner.left(), inner.center().y() - badge / 2, badge, badge};
    const double middleStart = inner.left() + badge + 12;
    const double lineHeight = inner.height() / 3;
    for (int i = 0; i < 3; ++i)
        parts.lines[i] = {middleStart, inner.top() + i * lineHeight, parts.end.left() - 12 - middleStart, lineHeight};
    parts.status = {parts.end.left(), parts.end.top(), parts.end.width(), (28_r).px()};
    return parts;
}

void paintTile(QPainter& painter, const QRectF& row, const ShiftEntity& shift, bool canDelete)
{
    const QRectF tile = tileOf(row);
    const TileParts parts = partsOf(tile);
    // The areas from partsOf go through this before painting; those from shiftTileButtons are
    // mirrored already and must not be turned a second time.
    const auto place = [&](const QRectF& area) { return mirrored(area, tile); };
    const ShiftVerdict verdict = verdictOf(shift);

    paintDecoration(painter, tile, AppDecor::card(tileRadius));
    const QRectF badge = place(parts.badge);
    paintDecoration(painter, badge, {.fill = verdict.color.withAlpha(0.12), .radius = fullyRounded});
    paintIcon(painter, badge, shift.isOpen() ? Icons::lockOpen : Icons::lock, 22_sp, verdict.color);

    const QString who = shiftNumberText(shift) + " • " + shift.userName.value_or(QString{});
    const QString when = leftToRight(fmtShiftDt(shift.openedAtDate())) + " • " + QString::number(shift.ordersCount) +
                         " " + vantrel::tr("ordersCount")();
    const QString sales = vantrel::tr("totalSales")() + ": " + money(shift.totalCashSales + shift.totalCardSales)();
    paintText(painter, place(parts.lines[0]), who, {.role = TextRole::figure, .maxLines = 1});
    paintText(painter, place(parts.lines[1]), when,
              {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1});
    paintText(painter, place(parts.lines[2]), sales,
              {.role = TextRole::caption, .color = AppColors::secondaryText, .maxLines = 1});

    // The status pill, as wide as its label, at the end.
    const TextStyle pill{.role = TextRole::label, .color = verdict.color, .align = Align::center, .maxLines = 1};
    const QString label = vantrel::tr(verdict.key);
    const QRectF status = place(parts.status);
    // The label's width plus 20, but no wider than the end column: a label of 60 gives a pill of
    // 80, and one of 130 is held to a column of 120.
    const double width = std::min(TextBlock{label, pill}.naturalWidth() + 20.0, status.width());
    // The status area is mirrored by now, so the tile's outer edge is its left side in Arabic and
    // its right side otherwise. The pill is set against that edge.
    const QRectF pillArea{Look::current().isArabic() ? status.left() : status.right() - width, status.top(), width,
                          status.height()};
    paintDecoration(painter, pillArea, {.fill = verdict.color.withAlpha(0.10), .radius = fullyRounded});
    paintText(painter, pillArea.adjusted(8, 0, -8, 0), label, pill);

    const ShiftTileButtons buttons = shiftTileButtons(row, shift, canDelete);
    const auto button = [&](const QRectF& area, Icons icon, Color color, Color fill) {
        // An empty area stands for a button that this shift does not have.
        if (area.isEmpty())
            return;
        paintDecoration(painter, area, {.fill = fill, .radius = 10});
        paintIcon(painter, area, icon, 18_sp, color);
    };
    button(buttons.print, Icons::printOutlined, AppColors::iconColor, AppColors::accentBg);
    button(buttons.remove, Icons::deleteOutline, AppColors::danger, AppColors::dangerBg);
}

} // namespace

// Gives the button areas in the row's coordinates, already mirrored. A shift that is not closed
// gets two empty areas, which paint nothing and contain no point.
ShiftTileButtons shiftTileButtons(const QRectF& row, const ShiftEntity& shift, bool canDelete)
{
    if (!shift.isClosed())
        return {};
    const QRectF tile = tileOf(row);
    const QRectF end = partsOf(tile).end;
    const double size = (34_r).px();
    // The bottom corner of the end column. With that column ending at (385, 92) and a size of 34,
    // this is x 351 to 385 and y 58 to 92, below a status that ends at y 40.
    const QRectF last{end.right() - size, end.bottom() - size, size, size};
    if (!canDelete)
        return {.print = mirrored(last, tile)};
    // Delete takes the outermost place and print moves inwards by 34 + 8, to x 309 in that
    // example; without delete, print has the outermost place itself.
    return {.print = mirrored(last.translated(-(size + 8), 0), tile), .remove = mirrored(last, tile)};
}

/// The rows' labels, written again only when the list or the language changes: every state of the screen asks for
/// them all, an entry on the active shift too.
class RowLabels {
public:
    QString at(const QList<ShiftEntity>& shifts, qsizetype index)
    {
        const QString language = languageCode();
        // isSharedWith compares the storage and not the elements, so the check is cheap for a list
        // of any length. It relies on o.shifts() returning the same shared list each time: a list
        // built anew per call would rewrite every label for every row, 40,000 texts for 200 rows.
        if (!shifts.isSharedWith(shifts_) || language != language_) {
            shifts_ = shifts;
            language_ = language;
            labels_.clear();
            for (const ShiftEntity& shift : shifts)
                labels_.append(describe(shift));
        }
        // An index outside the list gives an empty string.
        return labels_.value(index);
    }

private:
    // Holding this copy keeps the storage alive and makes a later change to the caller's list
    // detach, so shared storage means unchanged contents.
    QList<ShiftEntity> shifts_;
    QString language_;
    QStringList labels_;
};

ShiftHistoryList::ShiftHistoryList(Options o)
    : Node([o = std::move(o)] {
          // Held by pointer so that copies of the describe callback use one cache.
          const auto labels = std::make_shared<RowLabels>();
          const auto open = [o](qsizetype index) {
              if (const ShiftEntity shift = o.shifts().value(index); o.onOpen)
                  o.onOpen(shift);
          };
          // Taps, accessible parts and the shortcut all end here, so the closed check holds
          // whichever way was taken. Without an onPrint nothing happens.
          const auto print = [o](const ShiftEntity& shift) {
              if (shift.isClosed() && o.onPrint)
                  o.onPrint(shift);
          };
          // canDelete is asked again at the moment of acting, so a part listed while deleting was
          // allowed does nothing once it no longer is.
          const auto remove = [o](const ShiftEntity& shift) {
              if (shift.isClosed() && o.canDelete() && o.onDelete)
                  o.onDelete(shift);
          };
          return ItemList{
              {.label = tr("shifts"),
               .count = [o] { return o.shifts().size(); },
               .describe =
                   [o, labels](qsizetype index) {
                       // Taken once, so that the id and the label come from the same list.
                       const QList<ShiftEntity> shifts = o.shifts();
                       return ItemList::Row{shifts.value(index).id, labels->at(shifts, index)};
                   },
               .heightOf = [](qsizetype, int) { return (104_r).rounded() + gap; },
               .paint = [o](QPainter& painter, const QRectF& area,
                            qsizetype index) { paintTile(painter, area, o.shifts().value(index), o.canDelete()); },
               // A copy of the shift for each handler: the list may change while a dialog asks.
               .onTapAt =
                   [o, open, print, remove](qsizetype index, QPointF at, const QRectF& area) {
                       const ShiftEntity shift = o.shifts().value(index);
                       const ShiftTileButtons buttons = shiftTileButtons(area, shift, o.canDelete());
                       // An open shift has empty button areas, so a tap anywhere on it falls
                       // through to open.
                       if (buttons.remove.contains(at))
                           remove(shift);
                       else if (buttons.print.contains(at))
                           print(shift);
                       else
                           open(index);
                   },
               // The tile's two buttons, for readers, each doing what a tap on it does.
               .parts =
                   [o, print, remove](qsizetype index, const QRectF& area) {
                       const ShiftEntity shift = o.shifts().value(index);
                       const ShiftTileButtons buttons = shiftTileButtons(area, shift, o.canDelete());
                       const Text subject = tr("shiftNumber") + " " + shiftNumberText(shift);
                       PaintedParts parts;
                       // A button that is not painted is not announced either. The name includes
                       // the shift number, which tells the print buttons of different rows apart.
                       if (!buttons.print.isEmpty())
                           parts.push_back({.name = actingOn(tr("print"), subject)(),
                                            .area = buttons.print,
                                            .act = [print, shift] { print(shift); }});
                       if (!buttons.remove.isEmpty())
                           parts.push_back({.name = actingOn(tr("delete"), subject)(),
                                            .area = buttons.remove,
                                            .act = [remove, shift] { remove(shift); }});
                       return parts;
                   },
               .onKey =
                   [o, print, remove](qsizetype index, const QKeyEvent& key) {
                       const ShiftEntity shift = o.shifts().value(index);
                       // The modifiers must be exactly Ctrl, so Ctrl+Shift+P does not print. For
                       // an open shift the key is reported as not handled.
                       if (key.key() == Qt::Key_P && key.modifiers() == Qt::ControlModifier && shift.isClosed()) {
                           print(shift);
                           return true;
                       }
                       // Modifiers are not looked at here, so Shift+Delete acts like Delete.
                       if (key.key() == Qt::Key_Delete && shift.isClosed() && o.canDelete()) {
                           remove(shift);
                           return true;
                       }
                       return false;
                   },
               .radius = tileRadius,
               .background = [](QPainter& painter,
                                const QRect& area) { painter.fillRect(area, AppColors::scaffoldBg.resolve()); }}}
              .named("shiftHistory");
      }())
{}

} // namespace vantrel::shift
