#include "shared/kit/text_layout.h"

#include "core/theme/app_fonts.h"
#include "core/theme/look.h"
#include "runtime/per_thread.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

constexpr int unbounded = 1'000'000;

// In font sizes: how far the baseline lies under the middle of a line, and how far Arabic dots reach under that.
constexpr double baselineDrop = 0.28;
constexpr double arabicDescent = 0.52;

bool hasLetterOf(const QString& text, QChar::Direction direction)
{
    return std::ranges::any_of(text, [direction](QChar c) { return c.direction() == direction; });
}

/// The window's direction, unless the text has no letter of it: "+966 5", or an Arabic sentence in English.
Qt::LayoutDirection directionOf(const QString& text, Qt::LayoutDirection window)
{
    if (!hasLetterOf(text, QChar::DirAL) && !hasLetterOf(text, QChar::DirR))
        return Qt::LeftToRight;
    return window == Qt::RightToLeft || !hasLetterOf(text, QChar::DirL) ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

namespace {

struct RoleFigures {
    Length size;
    int weight;
};

RoleFigures figuresOf(TextRole role)
{
    switch (role) {
    case TextRole::display: return {28_sp, 700};
    case TextRole::title: return {20_sp, 700};
    case TextRole::heading: return {18_sp, 700};
    case TextRole::section: return {16_sp, 700};
    case TextRole::figure: return {15_sp, 700};
    case TextRole::body: return {14_sp, 400};
    case TextRole::label: return {13_sp, 600};
    case TextRole::caption: return {12_sp, 400};
    }
    return {14_sp, 400};
}

} // namespace

Length TextStyle::pointSize() const
{
    return size ? (*size)() : figuresOf(role).size;
}

int TextStyle::fontWeight() const
{
    return weight ? (*weight)() : figuresOf(role).weight;
}

QFont TextStyle::font() const
{
    QFont font = AppFonts::font(pointSize().px(), fontWeight(), italic);
    // Only what differs, so that the font stays a copy of the shared one.
    if (strikeOut())
        font.setStrikeOut(true);
    // Spacing would tear joined Arabic letters apart.
    if (letterSpacing != Length{} && (ltr || !Look::current().isArabic()))
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing.px());
    // Plex draws its Western digits at one width already; the feature also asks it of a fallback that has it.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    if (tabularFigures)
        font.setFeature("tnum", 1);
#endif
    return font;
}

TextBlock::TextBlock() = default;
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;
TextBlock::~TextBlock() = default;

int TextBlock::lineHeightOf(const TextStyle& style)
{
    return lineHeightOf(style.font(), style);
}

int TextBlock::lineHeightOf(const QFont& font, const TextStyle& style)
{
    return qRound(font.pixelSize() * style.lineHeight);
}

TextBlock::TextBlock(const QString& text, const TextStyle& style)
    : setting_{.text = text,
               .font = style.font(),
               .align = style.align,
               .maxLines = style.shrinkToFit ? 1 : style.maxLines,
               .shrinkToFit = style.shrinkToFit,
               .windowDirection = Look::current().direction()}
{
    setting_.lineHeight = lineHeightOf(setting_.font, style);
    setting_.textDirection = style.ltr ? Qt::LeftToRight : directionOf(text, setting_.windowDirection);
    setting_.text.replace('\n', setting_.maxLines == 1 ? QChar::Space : QChar::LineSeparator);
}

int TextBlock::naturalWidth() const
{
    if (naturalWidth_ < 0) {
        breakUnbounded();
        linesWidth_ = unbounded;
        double widest = 0;
        for (int i = 0; i < lines_->lineCount(); ++i)
            widest = std::max(widest, lines_->lineAt(i).naturalTextWidth());
        naturalWidth_ = static_cast<int>(std::ceil(widest));
    }
    return naturalWidth_;
}

int TextBlock::heightAt(int width) const
{
    return heightOfLines(setting_.maxLines == 1 ? 1 : std::max(linesAt(width).lineCount(), 1));
}

std::optional<int> TextBlock::mostHeight() const
{
    if (setting_.maxLines <= 0)
        return std::nullopt;
    return heightOfLines(setting_.maxLines);
}

int TextBlock::heightOfLines(int lines) const
{
    const int unclipped = qRound(2 * (baselineDrop + arabicDescent) * setting_.font.pixelSize());
    const int overhang = hasLetterOf(setting_.text, QChar::DirAL) ? std::max(unclipped - setting_.lineHeight, 0) : 0;
    return lines * setting_.lineHeight + overhang;
}

void TextBlock::paint(QPainter& painter, const QRectF& area, const QColor& color) const
{
    const bool shrinks = setting_.shrinkToFit && naturalWidth() > area.width();
    const double width = shrinks ? naturalWidth() : area.width();
    const QTextLayout& lines = linesAt(qRound(width));

    painter.save();
    painter.setPen(color);
    painter.translate(area.left(), area.center().y());
    if (shrinks)
        painter.scale(area.width() / width, area.width() / width);

    const bool toRight = (setting_.align == Align::end) == (setting_.windowDirection == Qt::LeftToRight);
    const double share = setting_.align == Align::center ? 0.5 : toRight ? 1 : 0;
    // The baseline comes from the size alone, so that a symbol from a fallback font does not move the line.
    const double baseline = setting_.lineHeight / 2.0 + setting_.font.pixelSize() * baselineDrop;
    const double top = -lines.lineCount() * setting_.lineHeight / 2.0;
    for (int i = 0; i < lines.lineCount(); ++i) {
        const QTextLine line = lines.lineAt(i);
        const double x = (width - line.naturalTextWidth()) * share;
        const double y = std::round(area.center().y() + top + i * setting_.lineHeight + baseline) - area.center().y();
        line.draw(&painter, {x, y - line.ascent()});
    }
    painter.restore();
}

const QTextLayout& TextBlock::linesAt(int width) const
{
    if (width >= naturalWidth())
        width = unbounded;
    const int mostLines = setting_.maxLines > 0 ? setting_.maxLines : unbounded;
    if (width == linesWidth_ && lines_->lineCount() <= mostLines)
        return *lines_;

    linesWidth_ = width;
    breakLines(setting_.text, width, mostLines);
    const QTextLine last = lines_->lineAt(lines_->lineCount() - 1);
    if (last.textStart() + last.textLength() < setting_.text.size()) {
        QString rest = setting_.text.mid(last.textStart()).replace(QChar::LineSeparator, ' ');
        rest = QFontMetricsF{setting_.font}.elidedText(rest, Qt::ElideRight, width - 1);
        breakLines(setting_.text.left(last.textStart()) + rest, width, mostLines);
    }
    return *lines_;
}

void TextBlock::breakLines(const QString& text, int width, int mostLines) const
{
    QTextOption option{Qt::AlignLeft | Qt::AlignAbsolute};
    option.setTextDirection(setting_.textDirection);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    auto lines = std::make_shared<QTextLayout>(text, AppFonts::withoutFallback(setting_.font));
    lines->setTextOption(option);
    lines->setFormats(AppFonts::fallbacks(text));
    lines->setCacheEnabled(true);
    lines->beginLayout();
    while (lines->lineCount() < mostLines) {
        QTextLine line = lines->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(width, 1));
    }
    lines->endLayout();
    lines_ = std::move(lines);
}

namespace {

/// What a text's lines without a limit hang on.
struct UnboundedText {
    QString text;
    QFont font;
    Qt::LayoutDirection direction;

    bool operator==(const UnboundedText&) const = default;
};

size_t qHash(const UnboundedText& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.direction);
}

using UnboundedLines = QCache<UnboundedText, std::shared_ptr<const QTextLayout>>;

/// So many as the texts of a few screens, kept for the window's thread. A shaped text holds on to the fonts that it was
/// shaped in, so they are let go before the application object takes the fonts down.
UnboundedLines& keptUnboundedLines()
{
    static UnboundedLines* kept = nullptr;
    if (!kept) {
        kept = new UnboundedLines{256};
        qAddPostRoutine([] { delete std::exchange(kept, nullptr); });
    }
    return *kept;
}

} // namespace

void TextBlock::breakUnbounded() const
{
    // Shaping is most of what setting a text costs, and the same texts are set again and again: each question that a
    // dialog asks builds its title, message and buttons anew, as a screen opened again builds its labels.
    if (!onMainThread() || !QCoreApplication::instance()) {
        breakLines(setting_.text, unbounded, unbounded);
        return;
    }
    UnboundedLines& kept = keptUnboundedLines();
    UnboundedText key{setting_.text, setting_.font, setting_.textDirection};
    if (const auto* found = kept.object(key)) {
        lines_ = *found;
        return;
    }
    breakLines(setting_.text, unbounded, unbounded);
    kept.insert(std::move(key), new std::shared_ptr<const QTextLayout>{lines_});
}

const TextBlock& KeptTexts::at(const QString& text, const TextStyle& style)
{
    auto fresh = std::make_unique<TextBlock>(text, style);
    if (const TextBlock* found = kept_.object(text); found && found->looksLike(*fresh))
        return *found;
    const TextBlock& made = *fresh;
    kept_.insert(text, fresh.release());
    return made;
}

namespace {

/// Texts that `drawText` changes before it sets them (a break, a tab, a mnemonic, several variants) or that lean on
/// the spaces at their ends.
bool drawnAsItStands(const QString& text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    return std::ranges::none_of(text, [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\t' || c == u'&' || c == QChar{0x9c} || c == QChar::LineSeparator;
    });
}

} // namespace

KeptLine::KeptLine(const QString& text, const QPainter& painter)
    : text_(text), font_(painter.font()), direction_(painter.layoutDirection())
{
    if (!drawnAsItStands(text))
        return;
    QTextOption option{Qt::AlignLeft};
    option.setTextDirection(direction_);
    line_ = std::make_unique<QTextLayout>(text, font_);
    line_->setTextOption(option);
    line_->setCacheEnabled(true);
    line_->beginLayout();
    // As wide as `drawText` lets a line be that it does not wrap.
    line_->createLine().setLineWidth(0x01000000);
    line_->endLayout();
}

KeptLine::KeptLine(KeptLine&&) noexcept = default;
KeptLine& KeptLine::operator=(KeptLine&&) noexcept = default;
KeptLine::~KeptLine() = default;

bool KeptLine::suits(const QPainter& painter) const
{
    return painter.layoutDirection() == direction_ && painter.font() == font_;
}

void KeptLine::paint(QPainter& painter, const QRect& area, Qt::Alignment alignment) const
{
    if (!line_) {
        painter.drawText(area, static_cast<int>(alignment), text_);
        return;
    }
    // Left and right are turned in a right-to-left painter unless they are absolute.
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignAbsolute) && (alignment & (Qt::AlignLeft | Qt::AlignRight)) &&
        direction_ == Qt::RightToLeft)
        alignment ^= Qt::AlignLeft | Qt::AlignRight;

    const QTextLine line = line_->lineAt(0);
    const QRectF room{area};
    const double height = line.ascent() + line.descent();
    const double width = line.naturalTextWidth();
    const double advance = line.horizontalAdvance();
    double top = 0;
    if (alignment & Qt::AlignBottom)
        top = room.height() - height;
    else if (alignment & Qt::AlignVCenter)
        top = (room.height() - height) / 2;
    double left = 0;
    double inked = 0;
    if (alignment & Qt::AlignRight) {
        left = room.width() - advance;
        inked = room.width() - width;
    } else if (alignment & Qt::AlignHCenter) {
        left = (room.width() - advance) / 2;
        inked = (room.width() - width) / 2;
    }
    // Cut at the sides only, where `drawText` would cut it too. Above and below, the room and the line's own height
    // come from the metrics the font engine reports, and a dot under an Arabic letter may lie past them.
    const bool clipped = inked < 0 || inked + width > room.width();
    if (clipped) {
        painter.save();
        painter.setClipRect(room.adjusted(0, -height, 0, height), Qt::IntersectClip);
    }
    line.draw(&painter, {room.x() + left, room.y() + top});
    if (clipped)
        painter.restore();
}

} // namespace vantrel
