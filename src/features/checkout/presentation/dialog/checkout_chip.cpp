/*
 * Draws a choice chip, an icon over a label with a check badge in the corner, and works out how
 * large such chips have to be. buildChip ties the colours, weight, border and badge to the
 * `selected` property, so the look follows the selection. The measuring functions share labelStyle
 * and the padding constants with the drawing, so a change to one side has to be carried over to
 * the other.
 */
#include "features/checkout/presentation/dialog/checkout_chip.h"

#include "shared/ui.h"

#include <algorithm>

namespace vantrel::checkout {
namespace {

// Counts twice in widthAroundLabel, as does the selected border of 2: 2 * 4 + 2 * 2 = 12.
constexpr int sidePadding = 4;
constexpr int endPadding = 8;
/// The padding and the selected border, on both sides.
constexpr int widthAroundLabel = 12;
// The gap between icon and label as a share of the icon size, which minHeight has to count too.
constexpr double iconGapShare = 0.3;
constexpr int fadeMs = 200;

TextStyle labelStyle(Length fontSize)
{
    return {.size = fontSize, .weight = 700, .align = Align::center, .lineHeight = 1.3};
}

int widestOf(const QStringList& texts, Length fontSize)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, TextBlock{text, labelStyle(fontSize)}.naturalWidth());
    return widest;
}

int lineHeightOf(Length fontSize)
{
    // One space is enough to measure a line, and the huge width rules out wrapping.
    return TextBlock{" ", labelStyle(fontSize)}.heightAt(QWIDGETSIZE_MAX);
}

Node checkBadge(Color accent)
{
    return IconTile{{.icon = Icons::check,
                     .size = 20_r,
                     .iconSize = 13_r,
                     .color = AppColors::onFill(accent),
                     .fill = accent,
                     .radius = fullyRounded}}
        .padding(6)
        .pinned(Align::end, Align::start);
}

Node buildChip(const CheckoutChip::Options& o)
{
    const auto ink = [selected = o.selected, accent = o.accent] {
        return selected() ? accent : AppColors::secondaryText;
    };
    TextStyle style = labelStyle(o.fontSize);
    // Overrides the fixed 700 of labelStyle while the chip is not selected. Measuring keeps the
    // 700, so selecting a chip does not make its label outgrow the measured width.
    style.weight = [selected = o.selected] { return selected() ? 700 : 500; };
    style.color = ink;
    style.maxLines = o.maxLines;

    const Node content = Column{Icon{o.icon, o.iconSize, ink}, Label{o.label, style}}
                             .spacing(o.iconSize * iconGapShare)
                             .justify(Align::center)
                             .padding(sidePadding, endPadding);
    return Tappable{{.label = o.label,
                     .selected = o.selected,
                     .decoration = choiceSurface(o.selected, o.accent),
                     .ink = o.accent,
                     .onTap = o.onTap},
                    Stack{content, checkBadge(o.accent).visible(o.selected)}};
}

} // namespace

CheckoutChip::CheckoutChip(const Options& options) : Node(buildChip(options)) {}

int CheckoutChip::narrowestFor(const QStringList& labels, Length fontSize)
{
    const int lineHeight = lineHeightOf(fontSize);
    const int widest = widestOf(labels, fontSize);
    // The search starts at the widest single word, because anything narrower would break that
    // word.
    int candidate = widestOf(labels.join(' ').split(' ', Qt::SkipEmptyParts), fontSize);
    const auto overflows = [&](const QString& label) {
        const TextBlock text{label, labelStyle(fontSize)};
        // For a label without line breaks, the unwrapped height plus one line is the height of two
        // lines.
        return text.heightAt(candidate) > text.heightAt(QWIDGETSIZE_MAX) + lineHeight;
    };
    // At `widest` each label fits unwrapped, so the search can end there. Steps of 2 may pass it
    // by 1: from 41 with a widest of 44, the last candidate is 45.
    while (candidate < widest && std::ranges::any_of(labels, overflows))
        candidate += 2;
    return candidate + widthAroundLabel;
}

bool CheckoutChip::fitOneLine(const QStringList& labels, Length fontSize, double chipWidth)
{
    // A chip 100 wide leaves 88 for the label.
    return widestOf(labels, fontSize) <= chipWidth - widthAroundLabel;
}

double CheckoutChip::minHeight(int lines, Length iconSize, Length fontSize)
{
    // An icon of 20 px with two lines of 18 px needs 20 * 1.3 + 2 * 8 + 2 * 18 = 78.
    return iconSize.px() * (1 + iconGapShare) + 2 * endPadding + lines * lineHeightOf(fontSize);
}

Decoration choiceSurface(const Prop<bool>& selected, Color accent)
{
    return {.fill = Motion::blend(selected, AppColors::cardColor, accent.withAlpha(0.10, 0.16), fadeMs),
            .border = Motion::blend(selected, AppColors::inputBorder, accent, fadeMs),
            .borderWidth = [selected] { return Length(selected() ? 2 : 1); },
            .radius = 12};
}

} // namespace vantrel::checkout
