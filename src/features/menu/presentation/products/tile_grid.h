#pragma once

#include "shared/kit/item_press.h"
#include "shared/kit/view.h"

#include <QTableView>

namespace vantrel::menu {

/// Equal tiles in columns, however many: only those in sight are painted. A change of the tiles keeps the scroll
/// position and the focus.
class TileGrid : public Styled<QTableView> {
public:
    struct Tile {
        QString id;
        /// For screen readers.
        QString label;
    };
    struct Options {
        Text label;
        Prop<qsizetype> count;
        /// Fewer where the tiles would get too narrow.
        Prop<int> columns;
        double widthOverHeight = 1;
        std::function<Tile(qsizetype index)> describe;
        std::function<void(QPainter&, const QRectF&, qsizetype index)> paint;
        std::function<void(qsizetype index)> onTap;
        /// Blank room under the last row that scrolls with the tiles, so that a button floating over the grid
        /// leaves the last row in view.
        int trailingRoom = 0;
    };

    /// The id of a cell's tile.
    static constexpr int idRole = Qt::UserRole;
    static constexpr Length tileRadius = 12;
    /// Half the gap between two tiles, which also lies around the outer ones.
    static constexpr int tileMargin = 5;

    explicit TileGrid(Options options);

private:
    class Cells;

    void arrange();
    void activate(const QModelIndex& cell);
    void paintTile(QPainter& painter, const QModelIndex& cell);

    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Options options_;
    Cells* cells_;
    ItemPress press_;
    /// The row that holds `trailingRoom`; -1 while there is none.
    int trailingRow_ = -1;
};

} // namespace vantrel::menu
