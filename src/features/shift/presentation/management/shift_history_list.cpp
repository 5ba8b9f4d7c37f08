#include "features/shift/presentation/management/shift_history_list.h"

#include "features/shift/presentation/shift_colors.h"
#include "features/shift/presentation/shift_texts.h"
#include "shared/kit/painting.h"
#include "shared/kit/scroll.h"
#include "shared/widgets/texts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace vantrel::shift {
namespace {

constexpr int idRole = Qt::UserRole;
/// The gap under each tile.
constexpr int gap = 8;

QString describe(const ShiftEntity& shift)
{
    return dotted({shiftNumberText(shift), shift.userName.value_or(QString{}), fmtShiftDt(shift.openedAtDate()),
                   vantrel::tr(verdictOf(shift).key)});
}

} // namespace

/// The shifts, as the model of the view.
class ShiftHistoryList::Rows : public QAbstractListModel {
public:
    explicit Rows(QObject* parent) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(shifts_.size()); }

    QVariant data(const QModelIndex& item, int role) const override
    {
        if (!item.isValid() || item.row() >= shifts_.size())
            return {};
        if (role == idRole)
            return shifts_[item.row()].id;
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return describe(shifts_[item.row()]);
        if (role == Qt::SizeHintRole)
            return QSize{1, rowHeight_};
        return {};
    }

    void setRowHeight(int height)
    {
        if (height == rowHeight_)
            return;
        rowHeight_ = height;
        if (!shifts_.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(shifts_.size()) - 1), {Qt::SizeHintRole});
    }

    const ShiftEntity& at(int row) const { return shifts_[row]; }

    /// Rows that only changed are repainted; a list of other shifts replaces the rows.
    void update(const QList<ShiftEntity>& shifts)
    {
        const bool sameIds = std::ranges::equal(shifts, shifts_, {}, &ShiftEntity::id, &ShiftEntity::id);
        if (sameIds) {
            for (int row = 0; row < shifts.size(); ++row) {
                if (!(shifts[row] == shifts_[row]) || shifts[row].userName != shifts_[row].userName) {
                    shifts_[row] = shifts[row];
                    Q_EMIT dataChanged(index(row), index(row));
                }
            }
            return;
        }
        beginResetModel();
        shifts_ = shifts;
        endResetModel();
    }

private:
    QList<ShiftEntity> shifts_;
    int rowHeight_ = 0;
};

/// Where the parts of one tile lie, in the viewport, as the window's direction has them.
struct ShiftHistoryList::Layout {
    QRectF tile;
    QRectF badge;
    QRectF lines[3];
    QRectF status;
    QRectF print;
    QRectF remove;
};

ShiftHistoryList::ShiftHistoryList(Options options) : options_(std::move(options)), rows_(new Rows(this))
{
    styleItemView(this);
    setModel(rows_);
    setMouseTracking(true);
    setUniformItemSizes(true);
    setSpacing(0);
    setAccessibleName(vantrel::tr("shifts"));
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName("shiftHistory");

    bind(this, [this] {
        const QList<ShiftEntity> shifts = options_.shifts();
        const QString focusedId = currentIndex().data(idRole).toString();
        const int scrolled = verticalScrollBar()->value();
        const Untracked untracked;
        rows_->update(shifts);
        // Keeps the focus and the place when the rows were replaced.
        for (int row = 0; row < rows_->rowCount(); ++row) {
            if (!focusedId.isEmpty() && rows_->at(row).id == focusedId)
                setCurrentIndex(rows_->index(row));
        }
        verticalScrollBar()->setValue(scrolled);
    });
    bind(this, [this] {
        // The height follows the scale and the texts' size.
        const int height = (104_r).rounded() + gap;
        const Untracked untracked;
        rows_->setRowHeight(height);
    });
}

ShiftHistoryList::Layout ShiftHistoryList::layoutOf(int row) const
{
    const QRect item = visualRect(rows_->index(row));
    Layout at;
    const QRectF tile = QRectF{item}.adjusted(1, 0, -1, -gap);
    at.tile = tile;
    const QRectF inner = tile.adjusted(14, 12, -14, -12);
    const double badge = (44_r).px();
    const double button = (34_r).px();
    const double endWidth = std::max((120_w).px(), 2 * button + 8);
    const QRectF end{inner.right() - endWidth, inner.top(), endWidth, inner.height()};
    const QRectF middle{inner.left() + badge + 12, inner.top(), end.left() - 12 - (inner.left() + badge + 12),
                        inner.height()};
    const QRectF ltrBadge{inner.left(), inner.center().y() - badge / 2, badge, badge};
    const double lineHeight = inner.height() / 3;
    QRectF lines[3];
    for (int i = 0; i < 3; ++i)
        lines[i] = {middle.left(), middle.top() + i * lineHeight, middle.width(), lineHeight};
    const QRectF status{end.left(), end.top(), end.width(), (28_r).px()};
    QRectF remove{end.right() - button, end.bottom() - button, button, button};
    QRectF print = remove.translated(-(button + 8), 0);

    const ShiftEntity& shift = rows_->at(row);
    const bool deletable = shift.isClosed() && options_.canDelete();
    if (!deletable) {
        print = remove;
        remove = {};
    }
    if (!shift.isClosed())
        print = {};

    const auto place = [&](const QRectF& area) { return area.isNull() ? area : mirrored(area, tile); };
    at.badge = place(ltrBadge);
    for (int i = 0; i < 3; ++i)
        at.lines[i] = place(lines[i]);
    at.status = place(status);
    at.print = place(print);
    at.remove = place(remove);
    return at;
}

QRect ShiftHistoryList::printArea(int row) const
{
    return layoutOf(row).print.toAlignedRect();
}

QRect ShiftHistoryList::deleteArea(int row) const
{
    return layoutOf(row).remove.toAlignedRect();
}

void ShiftHistoryList::paintTile(QPainter& painter, int row)
{
    const ShiftEntity& shift = rows_->at(row);
    const Layout at = layoutOf(row);
    const QModelIndex item = rows_->index(row);
    const ShiftVerdict verdict = verdictOf(shift);

    paintDecoration(painter, at.tile, AppDecor::card(14));
    paintDecoration(painter, at.badge, {.fill = verdict.color.withAlpha(0.12), .radius = fullyRounded});
    paintIcon(painter, at.badge, shift.isOpen() ? Icons::lockOpen : Icons::lock, 22_sp, verdict.color);

    const QString who = shiftNumberText(shift) + " • " + shift.userName.value_or(QString{});
    const QString when = leftToRight(fmtShiftDt(shift.openedAtDate())) + " • " + QString::number(shift.ordersCount) +
                         " " + vantrel::tr("ordersCount")();
    const QString sales = vantrel::tr("totalSales")() + ": " + money(shift.totalCashSales + shift.totalCardSales)();
    paintText(painter, at.lines[0], who, {.size = 15_sp, .weight = 700, .maxLines = 1});
    paintText(painter, at.lines[1], when, {.size = 13_sp, .color = AppColors::mutedText, .maxLines = 1});
    paintText(painter, at.lines[2], sales, {.size = 13_sp, .color = AppColors::secondaryText, .maxLines = 1});

    // The status pill, as wide as its label, at the end.
    const TextStyle pill{.size = 12_sp, .weight = 700, .color = verdict.color, .align = Align::center, .maxLines = 1};
    const QString label = vantrel::tr(verdict.key);
    const double labelWidth = std::min(TextBlock{label, pill}.naturalWidth() + 20.0, at.status.width());
    const double pillStart = Look::current().isArabic() ? at.status.left() : at.status.right() - labelWidth;
    const QRectF pillArea{pillStart, at.status.top(), labelWidth, at.status.height()};
    paintDecoration(painter, pillArea, {.fill = verdict.color.withAlpha(0.10), .radius = fullyRounded});
    paintText(painter, pillArea.adjusted(8, 0, -8, 0), label, pill);

    const auto button = [&](const QRectF& area, Icons icon, Color color, Color fill) {
        if (area.isNull())
            return;
        paintDecoration(painter, area, {.fill = fill, .radius = 10});
        paintIcon(painter, area, icon, 18_sp, color);
    };
    button(at.print, Icons::printOutlined, AppColors::iconColor, AppColors::accentBg);
    button(at.remove, Icons::deleteOutline, AppColors::danger, AppColors::dangerBg);

    const bool pressed = pressedId_.isValid() && item.data(idRole) == pressedId_;
    const bool focused = hasFocus() && item == currentIndex();
    if (pressed || focused || item == hovered_)
        paintDecoration(painter, at.tile,
                        {.fill = AppColors::accent.withAlpha(pressed ? 0.10 : 0.03),
                         .border = AppColors::accent,
                         .borderWidth = focused ? 2.5 : 1,
                         .radius = 14});
}

void ShiftHistoryList::paintEvent(QPaintEvent* event)
{
    tracked([&] {
        QPainter painter{viewport()};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(event->rect(), AppColors::scaffoldBg.resolve());
        for (int row = std::max(indexAt({0, 0}).row(), 0); row < rows_->rowCount(); ++row) {
            const QRect area = visualRect(rows_->index(row));
            if (area.top() > event->rect().bottom())
                break;
            if (event->region().intersects(area))
                paintTile(painter, row);
        }
    });
}

bool ShiftHistoryList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        hover({});
    return QListView::viewportEvent(event);
}

void ShiftHistoryList::hover(const QModelIndex& item)
{
    if (item == hovered_)
        return;
    update(hovered_);
    hovered_ = item;
    update(item);
    viewport()->setCursor(item.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ShiftHistoryList::activate(const QModelIndex& item, QPoint at)
{
    if (!item.isValid())
        return;
    const ShiftEntity shift = rows_->at(item.row());
    const Layout parts = layoutOf(item.row());
    invoke([&] {
        if (parts.remove.contains(at) && options_.onDelete)
            options_.onDelete(shift);
        else if (parts.print.contains(at) && options_.onPrint)
            options_.onPrint(shift);
        else if (options_.onOpen)
            options_.onOpen(shift);
    });
}

void ShiftHistoryList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex item = indexAt(event->pos());
    hover(item);
    pressedId_ = item.data(idRole);
    update(item);
}

void ShiftHistoryList::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        hover(indexAt(event->pos()));
}

void ShiftHistoryList::mouseReleaseEvent(QMouseEvent* event)
{
    const QVariant pressedId = std::exchange(pressedId_, {});
    hover({});
    const QModelIndex item = indexAt(event->pos());
    update(item);
    if (pressedId.isValid() && viewport()->rect().contains(event->pos()) && item.data(idRole) == pressedId)
        activate(item, event->pos());
}

void ShiftHistoryList::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex item = currentIndex();
    if (!item.isValid()) {
        QListView::keyPressEvent(event);
        return;
    }
    const Layout parts = layoutOf(item.row());
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        activate(item, {-1, -1});
    else if (key == Qt::Key_P && event->modifiers() == Qt::ControlModifier && !parts.print.isNull())
        activate(item, parts.print.center().toPoint());
    else if (key == Qt::Key_Delete && !parts.remove.isNull())
        activate(item, parts.remove.center().toPoint());
    else
        QListView::keyPressEvent(event);
}

} // namespace vantrel::shift
