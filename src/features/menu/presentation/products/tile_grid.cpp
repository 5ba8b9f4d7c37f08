#include "features/menu/presentation/products/tile_grid.h"

#include "shared/kit/painting.h"
#include "shared/kit/scroll.h"

#include <QHeaderView>
#include <QScrollBar>

namespace vantrel::menu {
namespace {

constexpr int narrowestCell = 130;
constexpr int wheelStep = 40;

} // namespace

/// The tiles, folded into rows.
class TileGrid::Cells : public QAbstractTableModel {
public:
    explicit Cells(TileGrid* grid) : QAbstractTableModel(grid), options_(grid->options_) {}

    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return columns_; }

    /// None for the blank cells that end the last row.
    std::optional<qsizetype> tileAt(const QModelIndex& cell) const
    {
        const qsizetype tile = qsizetype{cell.row()} * columns_ + cell.column();
        return cell.isValid() && tile < options_.count() ? std::optional{tile} : std::nullopt;
    }

    Qt::ItemFlags flags(const QModelIndex& cell) const override
    {
        return tileAt(cell) ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        const auto tile = tileAt(cell);
        if (tile && role == idRole)
            return options_.describe(*tile).id;
        if (tile && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
            return options_.describe(*tile).label;
        return {};
    }

    /// `blankRow`: one more row, of blank cells, after the tiles.
    void fold(qsizetype count, int columns, bool blankRow)
    {
        const int rows = static_cast<int>((count + columns - 1) / columns) + (blankRow && count > 0 ? 1 : 0);
        if (columns != columns_) {
            beginResetModel();
            columns_ = columns;
            rows_ = rows;
            endResetModel();
        } else if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            beginRemoveRows({}, rows, rows_ - 1);
            rows_ = rows;
            endRemoveRows();
        }
    }

private:
    const Options& options_;
    int rows_ = 0;
    int columns_ = 1;
};

TileGrid::TileGrid(Options options)
    : options_(std::move(options)),
      cells_(new Cells(this)),
      press_(*this, idRole, [this](const QModelIndex& cell) { return cells_->tileAt(cell).has_value(); })
{
    styleItemView(this);
    // Hidden before the model comes, so that the headers never measure their sections' labels.
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setModel(cells_);
    setTabKeyNavigation(false);
    setMouseTracking(true);
    verticalScrollBar()->setSingleStep(wheelStep);
    // Opaque, so that scrolling moves the pixels that stay in sight.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    bind(this, [this] { setAccessibleName(options_.label()); });
    bind(this, [this] { arrange(); });
}

void TileGrid::arrange()
{
    const int width = viewport()->width();
    const int columns = std::clamp(width / narrowestCell, 1, options_.columns());
    const qsizetype count = options_.count();
    const Untracked untracked;
    const int tileWidth = width / columns - 2 * tileMargin;
    const int rowHeight = qRound(tileWidth / options_.widthOverHeight) + 2 * tileMargin;
    if (rowHeight != verticalHeader()->defaultSectionSize())
        verticalHeader()->setDefaultSectionSize(rowHeight);
    cells_->fold(count, columns, options_.trailingRoom > 0);
    if (options_.trailingRoom > 0) {
        // The blank row moves down as tiles come; the row it leaves holds tiles again.
        const int last = cells_->rowCount() - 1;
        if (trailingRow_ >= 0 && trailingRow_ != last && trailingRow_ < cells_->rowCount())
            verticalHeader()->resizeSection(trailingRow_, rowHeight);
        trailingRow_ = last;
        if (last >= 0)
            verticalHeader()->resizeSection(last, options_.trailingRoom);
    }
    // Now rather than at the paint's first look-up of a tile, which would ask for the whole grid to be painted again.
    executeDelayedItemsLayout();
}

void TileGrid::activate(const QModelIndex& cell)
{
    if (const auto tile = cells_->tileAt(cell))
        invoke([&] { options_.onTap(*tile); });
}

void TileGrid::paintTile(QPainter& painter, const QModelIndex& cell)
{
    const auto tile = cells_->tileAt(cell);
    if (!tile)
        return;
    const QRectF area = visualRect(cell).adjusted(tileMargin, tileMargin, -tileMargin, -tileMargin);
    options_.paint(painter, area, *tile);
    press_.paintFeedback(painter, area, cell, tileRadius);
}

bool TileGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        invoke([this] { arrange(); });
    else if (event->type() == QEvent::Leave)
        press_.left();
    return QTableView::viewportEvent(event);
}

void TileGrid::scrollContentsBy(int dx, int dy)
{
    // The thin scroll bar floats over the tiles, and Qt repaints the whole of a view that something lies over in place
    // of moving its pixels: the pixels beside the bar move, and only the strip under it is painted again.
    const QWidget* bar = verticalScrollBar()->parentWidget();
    const QRect strip =
        bar->isVisible() ? bar->geometry().translated(-viewport()->pos()) & viewport()->rect() : QRect{};
    const QRect all = viewport()->rect();
    if (dx != 0 || strip.isEmpty() || strip.top() > all.top() || strip.bottom() < all.bottom())
        return QTableView::scrollContentsBy(dx, dy);

    const int before = verticalHeader()->offset();
    verticalHeader()->setOffset(verticalScrollBar()->value());
    const int moved = before - verticalHeader()->offset();
    if (moved == 0)
        return;
    QRect beside = all;
    if (strip.center().x() < all.center().x())
        beside.setLeft(strip.right() + 1);
    else
        beside.setRight(strip.left() - 1);
    viewport()->scroll(0, moved, beside);
    viewport()->update(strip);
}

void TileGrid::paintEvent(QPaintEvent* event)
{
    tracked([&] {
        QPainter painter{viewport()};
        painter.fillRect(event->rect(), AppColors::scaffoldBg.resolve());
        if (options_.count() == 0)
            return;
        for (int row = rowAt(0); row >= 0 && row < cells_->rowCount(); ++row) {
            if (rowViewportPosition(row) > event->rect().bottom())
                break;
            for (int column = 0; column < cells_->columnCount(); ++column) {
                const QModelIndex cell = cells_->index(row, column);
                if (event->region().intersects(visualRect(cell)))
                    paintTile(painter, cell);
            }
        }
    });
}

void TileGrid::mousePressEvent(QMouseEvent* event)
{
    press_.pressed(*event);
}

void TileGrid::mouseMoveEvent(QMouseEvent* event)
{
    press_.moved(*event);
}

void TileGrid::mouseReleaseEvent(QMouseEvent* event)
{
    activate(press_.released(*event));
}

void TileGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        activate(currentIndex());
    else
        QTableView::keyPressEvent(event);
}

} // namespace vantrel::menu
