#pragma once

#include "features/customer_display/presentation/cd_paint.h"

/// The order lines of the cart view in the form that shows them all: cards, compact rows, two columns of compact rows,
/// or a list that scrolls by itself.
namespace vantrel::customer_display {

enum class CdListForm { cards, compact, twoColumn, autoScroll };

/// The newest line, from two lines on; −1 before.
int newestLine(qsizetype count);

/// The line heights of the list's text styles, in the window's font.
struct CdLineHeights {
    double name = 0;
    double modifiers = 0;
    double notes = 0;
    double lineTotal = 0;
    /// The tallest of a compact row's three texts.
    double compact = 0;

    static CdLineHeights measure();
};

double cdCardHeight(const CdLine& line, bool newest, const CdLineHeights& heights);
double cdCardHeight(const CdLine& line, bool newest);
/// A compact row; a fresh one has the thicker border.
double cdCompactHeight(bool fresh, const CdLineHeights& heights);
double cdCompactHeight(bool fresh);

/// The form for these lines in a list `height` high, by the stored item layout.
CdListForm chooseListForm(const QList<CdLine>& lines, const QString& itemLayout, double height);

/// How far the self-scrolling list's content reaches past `height`; 0 when it fits.
double autoScrollExtent(qsizetype count, double height);

/// `scroll` is the self-scrolling list's offset.
void paintOrderList(const CdFrame& frame, const QRectF& area, const QList<CdLine>& lines, CdListForm form,
                    double scroll);

/// The self-scrolling list's rows as last painted, each at its place within a device pixel. The list is painted again
/// on every frame it moves and with every message; laying its texts out each time took most of a frame.
class CdRowPictures {
public:
    /// The row as `paintOrderList` paints it, from its picture while the row, its size and place within a pixel, the
    /// scale and the look stay the same.
    void paint(const CdFrame& frame, const QRectF& row, const CdLine& line, bool fresh);
    /// Lets go of the pictures of rows not painted since the last call.
    void keepOnlyPainted();
    /// Lets go of every picture.
    void clear()
    {
        rows_.clear();
        boxes_.clear();
        spare_.clear();
    }
    /// Lets go of the rows' pictures but keeps their boxes, which the next list's rows share, and their memory for
    /// theirs, with room for `more` rows the size of the first.
    void clearRows(qsizetype more = 0);
    qsizetype size() const { return rows_.size(); }

private:
    /// What a row's box looks like, whatever its line.
    struct Box {
        bool fresh = false;
        QSizeF size;
        /// The row's place within a pixel, and the picture's size.
        QRectF pixels;
        double scaleX = 0;
        double scaleY = 0;
        QRgb accent = 0;
        bool dark = false;
        bool operator==(const Box&) const = default;
    };
    /// A picture of the row's box alone, as the row's picture starts.
    QImage box(const CdFrame& frame, const QRectF& row, const Box& look, const QTransform& onPicture);

    struct Row {
        CdLine line;
        /// Its box, which holds all but the line and the direction that the picture was painted for.
        Box box;
        bool rightToLeft = false;
        bool painted = false;
        QImage pixels;
    };
    /// Keeps the memory of a picture let go for the next row of its size.
    void spare(QImage pixels);

    std::vector<Row> rows_;
    std::vector<std::pair<Box, QImage>> boxes_;
    /// Taking new memory for each new row cost its pages from the system in the frame that showed it.
    std::vector<QImage> spare_;
};

/// The self-scrolling list as `paintOrderList` paints it, its rows from `pictures` and moved by whole device pixels, so
/// that a row keeps its picture as the list moves.
void paintScrollingList(const CdFrame& frame, const QRectF& area, const QList<CdLine>& lines, double scroll,
                        CdRowPictures& pictures);

} // namespace vantrel::customer_display
