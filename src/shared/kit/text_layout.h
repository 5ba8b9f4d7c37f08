#pragma once

#include "core/theme/app_colors.h"
#include "core/theme/responsive.h"
#include "runtime/prop.h"
#include "shared/kit/kit_layout.h"

#include <QCache>
#include <QFont>

#include <memory>
#include <optional>

class QPainter;
class QTextLayout;

namespace vantrel {

/// What a text is on the screen. Each sets a size and a weight, so that screens name the role and not the figures.
enum class TextRole {
    /// The large figure of a card or a dialog: a total, a count.
    display,
    /// A screen's or a dialog's title.
    title,
    /// A heading inside a dialog or a card.
    heading,
    /// A section's name.
    section,
    /// An amount or a number in a row.
    figure,
    /// Running text.
    body,
    /// A field's name, a chip, a button's text.
    label,
    /// A hint, a date, a line under another.
    caption,
};

struct TextStyle {
    TextRole role = TextRole::body;
    /// Either replaces what the role gives.
    std::optional<Prop<Length>> size;
    std::optional<Prop<int>> weight;
    Prop<Color> color = AppColors::titleColor;
    Align align = Align::start;
    /// The last line ends in an ellipsis; 0 wraps without limit.
    int maxLines = 0;
    /// A multiple of the font size.
    double lineHeight = 1.4;
    /// Left to right also in Arabic: phone numbers, addresses, codes.
    bool ltr = false;
    /// One line, scaled down to fit in place of being cut.
    bool shrinkToFit = false;
    bool italic = false;
    Prop<bool> strikeOut = false;
    Length letterSpacing;
    /// Every digit as wide as the others, so that figures keep their width as they change.
    bool tabularFigures = false;

    QFont font() const;
    Length pointSize() const;
    int fontWeight() const;
};

/// Plain text set in a style, for the current look. Never read as HTML.
class TextBlock {
public:
    TextBlock();
    TextBlock(const QString& text, const TextStyle& style);
    TextBlock(TextBlock&&) noexcept;
    TextBlock& operator=(TextBlock&&) noexcept;
    ~TextBlock();

    bool looksLike(const TextBlock& other) const { return setting_ == other.setting_; }
    /// The height of one line in `style`, as a text without Arabic letters takes it.
    static int lineHeightOf(const TextStyle& style);

    int naturalWidth() const;
    int heightAt(int width) const;
    /// The height of all the lines it may take, known without laying it out; none for a text that wraps without limit.
    std::optional<int> mostHeight() const;
    /// Centred between the top and the bottom of `area`.
    void paint(QPainter& painter, const QRectF& area, const QColor& color) const;

private:
    struct Setting {
        QString text;
        QFont font;
        Align align = Align::start;
        int maxLines = 0;
        int lineHeight = 0;
        bool shrinkToFit = false;
        Qt::LayoutDirection textDirection = Qt::LeftToRight;
        Qt::LayoutDirection windowDirection = Qt::LeftToRight;

        bool operator==(const Setting&) const = default;
    };

    static int lineHeightOf(const QFont& font, const TextStyle& style);
    int heightOfLines(int lines) const;
    const QTextLayout& linesAt(int width) const;
    void breakLines(const QString& text, int width, int mostLines) const;
    void breakUnbounded() const;

    Setting setting_;
    /// Shared with the other blocks of the same text, font and direction while its lines have no limit to their length.
    mutable std::shared_ptr<const QTextLayout> lines_;
    mutable int linesWidth_ = -1;
    mutable int naturalWidth_ = -1;
};

/// Texts as last shaped, so many as a few screens of tiles hold: a grid or a list paints the same tiles again on every
/// scroll, tap and switch. A text kept in another look or style is set again.
class KeptTexts {
public:
    explicit KeptTexts(qsizetype most = 600) : kept_(most) {}

    /// `text` set in `style`, shaped once.
    const TextBlock& at(const QString& text, const TextStyle& style);

private:
    QCache<QString, TextBlock> kept_;
};

/// One line of text set in a rectangle as `QPainter::drawText` sets it, shaped once: a cell of a list that is painted
/// again on every repaint then costs its glyphs only. Made for the painter's font and direction; a text that
/// `drawText` would break, turn or trim is painted by it.
class KeptLine {
public:
    KeptLine(const QString& text, const QPainter& painter);
    KeptLine(KeptLine&&) noexcept;
    KeptLine& operator=(KeptLine&&) noexcept;
    ~KeptLine();

    /// Whether it was made for the painter's font and direction.
    bool suits(const QPainter& painter) const;
    /// As `painter.drawText(area, alignment, text)`, but for a line too wide for `area` cut at its sides only: what
    /// lies above or below it is drawn whole.
    void paint(QPainter& painter, const QRect& area, Qt::Alignment alignment) const;

private:
    QString text_;
    QFont font_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    std::unique_ptr<QTextLayout> line_;
};

} // namespace vantrel
