#include "shared/kit/item_list.h"

#include "runtime/clock.h"
#include "shared/kit/accessibility.h"
#include "shared/kit/item_press.h"
#include "shared/kit/painting.h"
#include "shared/kit/scroll.h"

#include <QAbstractItemDelegate>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListView>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QShowEvent>
#include <QVarLengthArray>
#include <QWheelEvent>

namespace vantrel {
namespace {

constexpr int wheelStep = 40;
/// As long as a held control waits before it counts as a long press.
constexpr auto longPressTime = 500ms;
constexpr Length footerHeight = 48_h;
/// Not an id that a screen can give: `madeUnique` marks repeated ones with a null character, never a leading one.
const QString footerId = QStringLiteral("\x01loadMore");

/// The part of `viewport` that the widgets around it let show: what their scrolling cuts off, whatever lies over it. A
/// picture taken of a page thus holds every row in the page's view, even while something covers them.
QRect inAncestorsView(const QWidget& viewport)
{
    QRect shown = viewport.rect();
    for (const QWidget* up = viewport.parentWidget(); up; up = up->isWindow() ? nullptr : up->parentWidget())
        shown &= QRect{viewport.mapFrom(up, QPoint{}), up->size()};
    return shown;
}

/// The rows as the view knows them: ids, labels and headers, then the footer while it is offered.
class ListRows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    struct Shown {
        QStringList ids;
        QStringList labels;
        QStringList looks;
        QList<bool> headers;
    };

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(shown_.ids.size()) + (footer_ ? 1 : 0);
    }

    bool isFooter(const QModelIndex& row) const { return row.isValid() && row.row() == shown_.ids.size(); }
    bool isHeader(const QModelIndex& row) const { return row.isValid() && !isFooter(row) && shown_.headers[row.row()]; }
    const Shown& shown() const { return shown_; }
    const QList<int>& changedRows() const { return changedRows_; }

    Qt::ItemFlags flags(const QModelIndex& row) const override
    {
        return row.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& row, int role) const override
    {
        if (!row.isValid())
            return {};
        if (role == ItemList::idRole)
            return isFooter(row) ? footerId : shown_.ids[row.row()];
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return isFooter(row) ? footerLabel_ : shown_.labels[row.row()];
        return {};
    }

    /// The common change, the rows shown staying as they are and new ones joining after them, made without hashing
    /// every row: false when the change is another, else whether any row changed.
    std::optional<bool> extend(const Shown& next)
    {
        changedRows_.clear();
        const qsizetype kept = shown_.ids.size();
        if (next.ids.size() < kept || !std::equal(shown_.ids.cbegin(), shown_.ids.cend(), next.ids.cbegin()))
            return std::nullopt;
        QSet<QString> fresh;
        for (qsizetype row = kept; row < next.ids.size(); ++row) {
            // A repeated id takes the general way, which marks the repeats.
            if (shownIds_.contains(next.ids[row]) || fresh.contains(next.ids[row]))
                return std::nullopt;
            fresh.insert(next.ids[row]);
        }
        bool changed = false;
        if (next.ids.size() > kept) {
            beginInsertRows({}, static_cast<int>(kept), static_cast<int>(next.ids.size()) - 1);
            shown_.ids.append(next.ids.sliced(kept));
            shown_.labels.append(next.labels.sliced(kept));
            shown_.looks.append(next.looks.sliced(kept));
            shown_.headers.append(next.headers.sliced(kept));
            shownIds_.unite(fresh);
            endInsertRows();
            changed = true;
        }
        return changedLabels(next) || changed;
    }

    /// The other common change, some rows leaving and the others staying as they stand, as when a tap moves a row on
    /// to another list, made without hashing every row: false when the change is another, else whether any row
    /// changed.
    std::optional<bool> shrink(const Shown& next)
    {
        changedRows_.clear();
        const qsizetype kept = shown_.ids.size();
        if (next.ids.size() >= kept)
            return std::nullopt;
        // The rows shown have unique ids, so each id of `next` can only be the first one left that matches it.
        QList<int> leaving;
        qsizetype at = 0;
        for (qsizetype row = 0; row < kept; ++row) {
            if (at < next.ids.size() && shown_.ids[row] == next.ids[at])
                ++at;
            else
                leaving.append(static_cast<int>(row));
        }
        if (at != next.ids.size())
            return std::nullopt;
        for (qsizetype run = leaving.size() - 1; run >= 0;) {
            const int last = leaving[run];
            int first = last;
            while (run > 0 && leaving[run - 1] == first - 1)
                first = leaving[--run];
            --run;
            beginRemoveRows({}, first, last);
            for (int row = first; row <= last; ++row)
                shownIds_.remove(shown_.ids[row]);
            shown_.ids.remove(first, last - first + 1);
            shown_.labels.remove(first, last - first + 1);
            shown_.looks.remove(first, last - first + 1);
            shown_.headers.remove(first, last - first + 1);
            endRemoveRows();
        }
        changedLabels(next);
        return true;
    }

    /// Changes the rows in place where the ones that stay keep their order; true when any row changed.
    bool follow(Shown next)
    {
        changedRows_.clear();
        const QSet<QString> kept{next.ids.cbegin(), next.ids.cend()};
        bool changed = false;
        for (int last = static_cast<int>(shown_.ids.size()) - 1; last >= 0;) {
            int first = last;
            while (first >= 0 && !kept.contains(shown_.ids[first]))
                --first;
            if (first < last) {
                beginRemoveRows({}, first + 1, last);
                for (int row = first + 1; row <= last; ++row)
                    shownIds_.remove(shown_.ids[row]);
                shown_.ids.remove(first + 1, last - first);
                shown_.labels.remove(first + 1, last - first);
                shown_.looks.remove(first + 1, last - first);
                shown_.headers.remove(first + 1, last - first);
                endRemoveRows();
                changed = true;
            }
            last = first - 1;
        }

        const QSet<QString> old = shownIds_;
        QStringList staying;
        for (const QString& id : next.ids) {
            if (old.contains(id))
                staying.append(id);
        }
        if (staying != shown_.ids) {
            // Moved rather than added or removed: rare enough to start afresh.
            beginResetModel();
            shown_ = std::move(next);
            shownIds_ = QSet<QString>{shown_.ids.cbegin(), shown_.ids.cend()};
            endResetModel();
            return true;
        }

        for (int at = 0; at < next.ids.size();) {
            if (at < shown_.ids.size() && shown_.ids[at] == next.ids[at]) {
                ++at;
                continue;
            }
            int end = at;
            while (end < next.ids.size() && !old.contains(next.ids[end]))
                ++end;
            if (end == at) {
                ++at;
                continue;
            }
            beginInsertRows({}, at, end - 1);
            for (int row = at; row < end; ++row) {
                shown_.ids.insert(row, next.ids[row]);
                shown_.labels.insert(row, next.labels[row]);
                shown_.looks.insert(row, next.looks[row]);
                shown_.headers.insert(row, next.headers[row]);
                shownIds_.insert(next.ids[row]);
            }
            endInsertRows();
            changed = true;
            at = end;
        }
        return changedLabels(next) || changed;
    }

    /// True when the footer came, went or reads otherwise.
    bool offerFooter(bool offered, const QString& label)
    {
        const bool relabelled = std::exchange(footerLabel_, label) != label;
        if (offered == footer_)
            return relabelled && footer_;
        const int row = static_cast<int>(shown_.ids.size());
        if (offered)
            beginInsertRows({}, row, row);
        else
            beginRemoveRows({}, row, row);
        footer_ = offered;
        if (offered)
            endInsertRows();
        else
            endRemoveRows();
        return true;
    }

private:
    /// Takes the labels, looks and headers of `next`, which has the same rows; true when any changed.
    bool changedLabels(const Shown& next)
    {
        bool changed = false;
        for (int row = 0; row < next.ids.size(); ++row) {
            if (shown_.labels[row] != next.labels[row] || shown_.looks[row] != next.looks[row] ||
                shown_.headers[row] != next.headers[row]) {
                shown_.labels[row] = next.labels[row];
                shown_.looks[row] = next.looks[row];
                shown_.headers[row] = next.headers[row];
                changedRows_.append(row);
                dataChanged(index(row), index(row));
                changed = true;
            }
        }
        return changed;
    }

    Shown shown_;
    /// The rows that the last change left in their place but showing something else.
    QList<int> changedRows_;
    /// The ids of `shown_`.
    QSet<QString> shownIds_;
    bool footer_ = false;
    QString footerLabel_;
};

class ListWidget;
class RowAccessible;
class ListAccessible;
bool installListAccessible();

/// Only measures: the view paints the rows itself, those in sight.
class RowSizes : public QAbstractItemDelegate {
public:
    explicit RowSizes(ListWidget* list);
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& row) const override;

private:
    ListWidget* list_;
};

class ListWidget : public Styled<QListView>, public Measurable {
public:
    explicit ListWidget(ItemList::Options options)
        : options_(std::move(options)),
          rows_(new ListRows(this)),
          press_(*this, ItemList::idRole, [this](const QModelIndex& row) { return tappable(row); })
    {
        styleItemView(this);
        setModel(rows_);
        setItemDelegate(new RowSizes(this));
        setUniformItemSizes(false);
        setResizeMode(Adjust);
        if (options_.columns) {
            setFlow(LeftToRight);
            setWrapping(true);
        }
        setMouseTracking(true);
        setTabKeyNavigation(false);
        verticalScrollBar()->setSingleStep(wheelStep);
        if (options_.fitsContent) {
            setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // It grows and shrinks with its rows, which stay where they are: only what joins is painted.
            setAttribute(Qt::WA_StaticContents);
            viewport()->setAttribute(Qt::WA_StaticContents);
        }
        // Opaque, so that scrolling moves the pixels that stay in sight.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent, bool(options_.background));

        [[maybe_unused]] static const bool announced = installListAccessible();
        bind(this, [this] { setAccessibleName(options_.label()); });
        // Buttons painted on the rows that a screen reader is not told of: tests look for this.
        setProperty("paintedPartsUndeclared", bool(options_.onTapAt) && !options_.parts);
        bind(this, [this] {
            shown_.get();
            // A list hidden in a window that is shown, as a lane behind another tab, follows its rows once it is shown
            // again, or painted out of sight, and not with each change of them meanwhile.
            if (const Untracked untracked; !isVisible() && window()->isVisible()) {
                behind_ = true;
                return;
            }
            behind_ = false;
            follow();
        });
        bind(this, [this] {
            // Read for each change of the count, which leaves the footer as it was but for a row joining the first.
            if (!rows_->offerFooter(options_.loadMore.available() && options_.count() > 0, tr("loadMore")()))
                return;
            summedWidth_ = -1;
            viewport()->update();
            updateGeometry();
        });
        // Heights in scaled units change with the window.
        bind(this, [this, scale = 0.0]() mutable {
            const double next = Length{100, Length::Unit::width}.px();
            if (std::exchange(scale, next) != next && scale != 0)
                remeasure();
        });
        if (QWidget* empty = options_.empty.widget()) {
            empty->setParent(this);
            bind(empty, [this, empty] {
                const bool none = options_.count() == 0;
                showInLayout(empty, none);
                setFocusPolicy(none ? Qt::NoFocus : Qt::TabFocus);
                // A list that empties under the focus hands it on, as a control that hides does, so that it does not
                // rest on what the keys can no longer reach.
                if (const Untracked untracked; none && hasFocus())
                    focusNextPrevChild(true);
                updateGeometry();
            });
        }
        connect(rows_, &QAbstractItemModel::rowsInserted, this, [this] { updateGeometry(); });
        connect(rows_, &QAbstractItemModel::rowsRemoved, this, [this] { updateGeometry(); });
        connect(rows_, &QAbstractItemModel::modelReset, this, [this] { updateGeometry(); });
    }

    int rowHeight(const QModelIndex& row, int width) const
    {
        if (rows_->isFooter(row))
            return footerHeight.rounded();
        const QString& id = rows_->shown().ids[row.row()];
        const QString& label = rows_->shown().labels[row.row()];
        auto& known = heights_[id];
        if (known.width == width && known.label == label)
            return known.height;
        const Look::Scope scope{builtUnder_};
        const Untracked untracked;
        // The screen's rows may have changed already, and the list not yet; not while the list lays out the rows it
        // has just read, when describing each row once more only to compare its id cost as much as measuring it.
        if (!rowsJustRead_ && (row.row() >= options_.count() || options_.describe(row.row()).id != id))
            return std::max(known.height, 1);
        known = {label, width, std::max(options_.heightOf(row.row(), width), 1)};
        return known.height;
    }

    int rowWidth() const { return cellWidth(options_.fitsContent ? width() : viewport()->width()); }

    /// A row's width when the list is `width` wide.
    int cellWidth(int width) const
    {
        if (!options_.columns)
            return width;
        // A pixel to spare, so that rounding never pushes the last column to the next line.
        return std::max(1, (width - 1) / std::max(1, options_.columns(width)));
    }

    int naturalWidth() const override { return 0; }
    int narrowestWidth() const override { return 0; }
    int heightAt(int width) const override
    {
        const QWidget* empty = options_.empty.widget();
        if (empty && rows_->shown().ids.isEmpty())
            return heightOf(empty, width);
        if (!options_.fitsContent)
            return footerHeight.rounded() * 3;
        // Asked several times for each change, and each time it would look up every row.
        if (width == summedWidth_)
            return summed_;
        const int cell = cellWidth(width);
        const int perLine = options_.columns ? std::max(1, options_.columns(width)) : 1;
        int total = 0;
        for (int first = 0; first < rows_->rowCount(); first += perLine) {
            int line = 0;
            for (int row = first; row < std::min(first + perLine, rows_->rowCount()); ++row)
                line = std::max(line, rowHeight(rows_->index(row), cell));
            total += line;
        }
        summedWidth_ = width;
        summed_ = total;
        return total;
    }

private:
    friend class RowAccessible;
    friend class ListAccessible;

    struct Measured {
        QString label;
        int width = -1;
        int height = 0;
    };

    bool holdable(const QModelIndex& row) const
    {
        return options_.onLongPress && row.isValid() && !rows_->isFooter(row) && !rows_->isHeader(row);
    }

    void longPress(const QModelIndex& row)
    {
        hold_.stop();
        press_.cancel();
        if (holdable(row))
            invoke([&] { options_.onLongPress(row.row()); });
    }

    /// The held row, found by its id: it may have moved meanwhile, or gone.
    void held(const QString& id)
    {
        const qsizetype row = rows_->shown().ids.indexOf(id);
        const QModelIndex index = row >= 0 ? rows_->index(static_cast<int>(row)) : QModelIndex{};
        if (press_.isPressed(index))
            longPress(index);
    }

    bool tappable(const QModelIndex& row) const
    {
        if (rows_->isFooter(row))
            return !options_.loadMore.busy();
        return (options_.onTap || options_.onTapAt) && !rows_->isHeader(row);
    }

    void follow()
    {
        ListRows::Shown next;
        const qsizetype count = options_.count();
        next.ids.reserve(count);
        next.labels.reserve(count);
        next.looks.reserve(count);
        next.headers.reserve(count);
        for (qsizetype index = 0; index < count; ++index) {
            ItemList::Row row = options_.describe(index);
            next.ids.append(std::move(row.id));
            next.labels.append(std::move(row.label));
            next.looks.append(std::move(row.look));
            next.headers.append(row.header);
        }
        const Untracked untracked;
        // A layout that Qt put off would paint every row: done now, before rows join, it is not taken for theirs.
        if (isVisible())
            executeDelayedItemsLayout();
        // What the rows add up to is summed again for the rows as they are now.
        const int summedAt = std::exchange(summedWidth_, -1);
        const QStringList before = rows_->shown().ids;
        const QString focused = currentIndex().data(ItemList::idRole).toString();
        std::optional<bool> changed = rows_->extend(next);
        const bool extended = changed.has_value();
        if (!changed)
            changed = rows_->shrink(next);
        if (!changed) {
            next.ids = detail::madeUnique(std::move(next.ids));
            changed = rows_->follow(std::move(next));
        }
        if (*changed) {
            keepFocus(before, focused);
            rowsJustRead_ = true;
            const bool joined = extended && keepsPlaces(static_cast<int>(before.size()));
            if (joined)
                layOutJoined(static_cast<int>(before.size()), summedAt);
            else
                remeasure();
            rowsJustRead_ = false;
            if (joined)
                return;
        }
        viewport()->update();
    }

    /// Whether the rows before `kept` stay where they are: those that changed are as high as they were.
    bool keepsPlaces(int kept) const
    {
        if (!isVisible() || flow() != TopToBottom || isWrapping())
            return false;
        const int width = rowWidth();
        for (const int row : rows_->changedRows()) {
            if (row >= kept)
                break;
            const auto known = heights_.constFind(rows_->shown().ids[row]);
            if (known == heights_.cend() || known->width != width)
                return false;
            if (const int before = known->height; rowHeight(rows_->index(row), width) != before)
                return false;
        }
        return true;
    }

    /// Lays out the rows that joined from `from` on, the rows before it staying in place. Qt paints all of a list
    /// after laying it out, every row in sight of the page; here only the rows that joined, those that changed and
    /// the footer are painted.
    void layOutJoined(int from, int summedAt)
    {
        QWidget& surface = *viewport();
        // Held only while Qt lays the rows out, which ends by asking for all of the list: `setUpdatesEnabled` would ask
        // for all of it again when it ends.
        // A list whose window holds its updates already is left holding them.
        const bool held = surface.testAttribute(Qt::WA_UpdatesDisabled);
        surface.setAttribute(Qt::WA_UpdatesDisabled);
        doItemsLayout();
        surface.setAttribute(Qt::WA_UpdatesDisabled, held);
        // The rows before them add up to what they did, unless the list was summed again meanwhile.
        if (const int width = rowWidth(); summedWidth_ < 0 && summedAt >= 0 && cellWidth(summedAt) == width) {
            int total = summed_;
            for (int row = from; row < rows_->shown().ids.size(); ++row)
                total += rowHeight(rows_->index(row), width);
            summed_ = total;
            summedWidth_ = summedAt;
        }
        for (const int row : rows_->changedRows()) {
            if (row < from)
                surface.update(visualRect(rows_->index(row)));
        }
        const int top = from < rows_->rowCount() ? visualRect(rows_->index(from)).top() : surface.height();
        surface.update(0, top, surface.width(), surface.height() - top);
        updateGeometry();
    }

    /// The focused row went: the next one that stays takes the focus, or else the one before.
    void keepFocus(const QStringList& before, const QString& focused)
    {
        if (focused.isEmpty() || focused == footerId)
            return;
        const QStringList& ids = rows_->shown().ids;
        if (const qsizetype still = ids.indexOf(focused); still >= 0) {
            if (currentIndex().row() != still)
                setCurrentIndex(rows_->index(static_cast<int>(still)));
            return;
        }
        const qsizetype was = before.indexOf(focused);
        for (qsizetype after = was + 1; after < before.size(); ++after) {
            if (const qsizetype row = ids.indexOf(before[after]); row >= 0) {
                setCurrentIndex(rows_->index(static_cast<int>(row)));
                return;
            }
        }
        for (qsizetype earlier = was - 1; earlier >= 0; --earlier) {
            if (const qsizetype row = ids.indexOf(before[earlier]); row >= 0) {
                setCurrentIndex(rows_->index(static_cast<int>(row)));
                return;
            }
        }
        setCurrentIndex(rows_->rowCount() > 0 ? rows_->index(0) : QModelIndex{});
    }

    void remeasure()
    {
        summedWidth_ = -1;
        // Laid out in the paint that follows, the view would ask for a second paint of all its rows.
        if (isVisible())
            doItemsLayout();
        else
            scheduleDelayedItemsLayout();
        updateGeometry();
    }

    void activate(const QModelIndex& row, QPointF at = {-1, -1})
    {
        if (!row.isValid() || !tappable(row))
            return;
        if (rows_->isFooter(row))
            invoke(options_.loadMore.onLoad);
        else if (options_.onTapAt)
            invoke([&] { options_.onTapAt(row.row(), at, QRectF{visualRect(row)}); });
        else
            invoke([&] { options_.onTap(row.row()); });
    }

    void paintFooter(QPainter& painter, const QRectF& area, const QModelIndex& row)
    {
        const Color color = options_.loadMore.busy() ? AppColors::placeholder : AppColors::accent;
        const TextBlock label{rows_->data(row, Qt::DisplayRole).toString(),
                              {.size = 14_sp, .weight = 600, .maxLines = 1}};
        const int iconSize = (18_sp).rounded();
        const double gap = 6;
        const double width = std::min(iconSize + gap + label.naturalWidth(), area.width());
        const QRectF content{area.center().x() - width / 2, area.top(), width, area.height()};
        const QRectF icon = mirrored({content.left(), area.top(), double(iconSize), area.height()}, content);
        const QRectF text =
            mirrored({content.left() + iconSize + gap, area.top(), width - iconSize - gap, area.height()}, content);
        paintIcon(painter, icon, Icons::expandMore, 18_sp, color);
        label.paint(painter, text, color.resolve());
    }

    /// Pressed, hovered or focused: its feedback covers all of it.
    bool marked(const QModelIndex& row) const
    {
        return press_.isPressed(row) || press_.isHovered(row) || press_.isFocused(row);
    }

    void paintRow(QPainter& painter, const QModelIndex& row, const QRectF& area)
    {
        if (rows_->isFooter(row))
            paintFooter(painter, area, row);
        else
            options_.paint(painter, area, row.row());
        if (tappable(row) || press_.isFocused(row))
            press_.paintFeedback(painter, area.adjusted(1, 1, -1, -1), row, options_.radius);
    }

    /// The first row of the line of rows at `top`: in a grid, the line starts at the right in Arabic.
    QModelIndex firstRowAt(int top) const
    {
        const QModelIndex left = indexAt({1, top});
        if (!options_.columns)
            return left;
        const QModelIndex right = indexAt({viewport()->width() - 2, top});
        if (!left.isValid() || !right.isValid())
            return left.isValid() ? left : right;
        return left.row() < right.row() ? left : right;
    }

    void paintEvent(QPaintEvent* event) override
    {
        // The screen's rows changed, and the list would follow only after this paint.
        if (const Untracked untracked; options_.count() != rows_->shown().ids.size())
            follow();
        tracked([&] {
            QPainter painter{viewport()};
            // A list as high as its rows lies mostly outside the page's view, and Qt asks for all of it.
            const QRect dirty = event->rect() & inAncestorsView(*viewport());
            if (dirty.isEmpty())
                return;
            // The rows to paint and their areas, each found once: a row's area costs as much to find as a small paint.
            QVarLengthArray<std::pair<QModelIndex, QRect>, 24> rows;
            const int bare = options_.bareSides();
            for (QModelIndex row = firstRowAt(dirty.top()); row.isValid(); row = row.siblingAtRow(row.row() + 1)) {
                const QRect area = visualRect(row);
                if (area.top() > dirty.bottom())
                    break;
                if (event->region().intersects(area) && (!bare || marked(row) || rows_->isFooter(row) ||
                                                         event->region().intersects(area.adjusted(bare, 0, -bare, 0))))
                    rows.append({row, area});
            }
            if (options_.background) {
                QRegion under{dirty};
                if (options_.covers) {
                    for (const auto& [row, area] : rows) {
                        if (!rows_->isFooter(row))
                            under -= options_.covers(painter, area, row.row());
                    }
                }
                painter.save();
                painter.setClipRect(dirty);
                for (const QRect& part : under)
                    options_.background(painter, part);
                painter.restore();
            }
            for (const auto& [row, area] : rows)
                paintRow(painter, row, area);
        });
    }

    void resizeEvent(QResizeEvent* event) override
    {
        // Rows one under the other stay where they are when the list grows or shrinks in height alone, as a list as
        // high as its rows does with each row it gains or loses: laid out again, it was painted again after the
        // frame that shows the change.
        if (flow() == TopToBottom && !isWrapping() && event->size().width() == event->oldSize().width()) {
            QAbstractItemView::resizeEvent(event);
        } else {
            QListView::resizeEvent(event);
            // Laid out again at the new width; one that keeps its contents is painted only where it grew.
            if (testAttribute(Qt::WA_StaticContents))
                viewport()->update();
        }
    }

    void showEvent(QShowEvent* event) override
    {
        QListView::showEvent(event);
        // Its rows changed while it was hidden: it follows them before it is painted.
        if (const Untracked untracked; behind_)
            shown_.set(shown_.get() + 1);
    }

    bool viewportEvent(QEvent* event) override
    {
        if (event->type() == QEvent::Leave)
            press_.left();
        else if (QWidget* empty = options_.empty.widget(); empty && event->type() == QEvent::Resize)
            empty->setGeometry(viewport()->geometry());
        return QListView::viewportEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        hold_.stop();
        if (!press_.pressed(*event)) {
            QListView::mousePressEvent(event);
            return;
        }
        if (const QModelIndex row = indexAt(event->position().toPoint()); holdable(row) && press_.isPressed(row))
            hold_.start(longPressTime, [this, id = row.data(ItemList::idRole).toString()] { held(id); });
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // A finger that slides off the row is scrolling, not holding.
        if (hold_.isActive() && !press_.isPressed(indexAt(event->position().toPoint())))
            hold_.stop();
        press_.moved(*event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        hold_.stop();
        const QModelIndex row = press_.released(*event);
        activate(row, row.isValid() ? event->position() : QPointF{-1, -1});
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        const QModelIndex row = event->reason() == QContextMenuEvent::Keyboard ? currentIndex() : indexAt(event->pos());
        if (!holdable(row)) {
            event->ignore();
            return;
        }
        event->accept();
        longPress(row);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const QModelIndex current = currentIndex();
        if (options_.onKey && current.isValid() && !rows_->isFooter(current) && !rows_->isHeader(current)) {
            bool used = false;
            invoke([&] { used = options_.onKey(current.row(), *event); });
            if (used)
                return;
        }
        if (const QModelIndex row = press_.keyed(*event); row.isValid()) {
            activate(row);
            return;
        }
        // Qt steps along a grid's line in its left to right order also where the line reads right to left, so that
        // the arrow pointing left went right: there they are turned round, and each goes the way it points.
        const bool across = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
        if (across && isWrapping() && isRightToLeft()) {
            QKeyEvent turned{event->type(), event->key() == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left,
                             event->modifiers(), event->text(), event->isAutoRepeat()};
            QListView::keyPressEvent(&turned);
            event->setAccepted(turned.isAccepted());
            return;
        }
        QListView::keyPressEvent(event);
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QListView::currentChanged(current, previous);
        if (!options_.fitsContent || !current.isValid())
            return;
        // The page scrolls, not the list.
        for (QWidget* around = parentWidget(); around; around = around->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(around); area && area->widget()->isAncestorOf(this)) {
                const QRect row = visualRect(current);
                const QPoint middle = viewport()->mapTo(area->widget(), row.center());
                area->ensureVisible(middle.x(), middle.y(), 0, row.height() / 2 + 16);
                break;
            }
        }
    }

    void wheelEvent(QWheelEvent* event) override
    {
        if (options_.fitsContent)
            event->ignore();
        else
            QListView::wheelEvent(event);
    }

    Look& builtUnder_ = Look::current();
    ItemList::Options options_;
    ListRows* rows_;
    ItemPress press_;
    Timer hold_;
    mutable QHash<QString, Measured> heights_;
    /// The rows' heights added up at a width, while the rows and their heights stay as they are.
    mutable int summedWidth_ = -1;
    mutable int summed_ = 0;
    bool rowsJustRead_ = false;
    /// Whether the rows changed while the list was hidden, and it has not followed them yet.
    bool behind_ = false;
    /// Counts the showings that found the list behind its rows.
    Var<int> shown_{0};
};

RowSizes::RowSizes(ListWidget* list) : QAbstractItemDelegate(list), list_(list) {}

QSize RowSizes::sizeHint(const QStyleOptionViewItem&, const QModelIndex& row) const
{
    const int width = list_->rowWidth();
    return {width, list_->rowHeight(row, width)};
}

/// A row to a screen reader: its label, whether it has the focus, the parts painted on it that act, and an action that
/// does what Enter on it does.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowAccessible(ListWidget* list, int row)
        : list_(list), row_(row), parts_(this, [this]() -> std::pair<PaintedParts, QRect> {
              if (!isValid() || !list_->options_.parts || isHeader() || isFooter())
                  return {};
              return {list_->options_.parts(row_, QRectF{list_->visualRect(index())}),
                      QRect{list_->viewport()->mapToGlobal(QPoint{}), list_->viewport()->size()}};
          })
    {}

    bool isValid() const override { return list_ && row_ < list_->rows_->rowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int index) const override { return parts_.child(index); }
    int childCount() const override { return parts_.count(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return parts_.indexOf(child); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return parts_.focused(); }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        return isValid() && kind == QAccessible::Name ? list_->rows_->data(index(), Qt::DisplayRole).toString()
                                                      : QString{};
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect area = list_->visualRect(index());
        return {list_->viewport()->mapToGlobal(area.topLeft()), area.size()};
    }

    QAccessible::Role role() const override { return isHeader() ? QAccessible::StaticText : QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = !isHeader();
        state.focused = list_->hasFocus() && list_->currentIndex() == index();
        state.offscreen = !list_->viewport()->rect().intersects(list_->visualRect(index()));
        state.disabled = isFooter() && list_->options_.loadMore.busy();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (isValid() && list_->tappable(index()))
            names.append(pressAction());
        if (isValid() && list_->holdable(index()))
            names.append(showMenuAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (!isValid())
            return;
        if (action == pressAction())
            list_->activate(index());
        else if (action == showMenuAction())
            list_->longPress(index());
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QModelIndex index() const { return list_->rows_->index(row_); }
    bool isHeader() const { return list_->rows_->isHeader(index()); }
    bool isFooter() const { return list_->rows_->isFooter(index()); }

    QPointer<ListWidget> list_;
    int row_;
    accessibility::PaintedChildren parts_;
};

/// The list to a screen reader: its rows, and none of Qt's cells and scroll bars.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(ListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}

    ~ListAccessible() override
    {
        for (const QAccessible::Id id : rows_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->rows_->rowCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (rows_.size() <= index)
            rows_.append(QAccessible::registerAccessibleInterface(new RowAccessible(list(), int(rows_.size()))));
        return QAccessible::accessibleInterface(rows_[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < rows_.size(); ++i) {
            if (QAccessible::accessibleInterface(rows_[i]) == child)
                return i < childCount() ? i : -1;
        }
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = list()->currentIndex();
        return list()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

private:
    ListWidget* list() const { return static_cast<ListWidget*>(widget()); }

    mutable QList<QAccessible::Id> rows_;
};

bool installListAccessible()
{
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        auto* list = dynamic_cast<ListWidget*>(object);
        return list ? new ListAccessible(list) : nullptr;
    });
    return true;
}

} // namespace

ItemList::ItemList(Options options) : Node(new ListWidget(std::move(options))) {}

} // namespace vantrel
