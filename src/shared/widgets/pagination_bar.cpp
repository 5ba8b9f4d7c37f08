/*
 * Builds a bar with a button on each side of a translated page position. Page and total stay
 * reactive throughout, so the numbers, the buttons' enabled states and the spoken name follow them
 * without the bar being built again. Changing pages is left to the caller's callbacks.
 */
#include "shared/widgets/pagination_bar.h"

#include "shared/ui.h"

#include <QRegularExpression>

namespace vantrel {
namespace {

// Ink and surface both derive from the enabled state. The chevron sits on the outer side of the
// text: after it for the next page, before it for the previous one.
Node pageButton(const Text& label, bool forward, const Prop<bool>& enabled, const Callback& onTap)
{
    const Prop<Color> ink = [enabled] { return enabled() ? AppColors::accent : AppColors::placeholder; };
    const Node icon = Icon{forward ? Icons::chevronRight : Icons::chevronLeft, 20_sp, ink};
    const Node text = Label{label, {.weight = 600, .color = ink, .maxLines = 1}};
    const Decoration surface{.fill = [enabled] { return enabled() ? AppColors::cardColor : AppColors::subtleBg; },
                             .border = AppColors::inputBorder,
                             .radius = 10};
    return Tappable{{.label = label, .enabled = enabled, .decoration = surface, .onTap = onTap},
                    (forward ? Row{text, icon} : Row{icon, text}).spacing(2).padding(10, 0)}
        .height(40)
        .named(forward ? "nextPage" : "previousPage");
}

/// "Page 2 of 5" with the two numbers bold: the sentence is cut at its placeholders, in the order the language
/// puts them.
Node position(const Prop<int>& page, const Prop<int>& total)
{
    // The translated sentence is the key, so the row is rebuilt when the sentence changes, not
    // when a page number does.
    return Keyed{[] { return tr("paginationPageOf")(); },
                 [page, total](const QString& sentence) -> Node {
                     static const QRegularExpression placeholder{R"(\{(page|total)\})"};
                     const Group pieces = Row{}.spacing(4).justify(Align::center);
                     // Spaces around the placeholders are trimmed, as the row's own spacing
                     // separates the pieces; a blank piece would add a second gap.
                     const auto words = [&](const QString& text) {
                         if (!text.trimmed().isEmpty()) {
                             pieces.add(Label{text.trimmed(),
                                              {.weight = 400, .color = AppColors::secondaryText, .maxLines = 1}});
                         }
                     };
                     // This marks the end of the last placeholder. "Page {page} of {total}" gives
                     // "Page", the page number, "of" and the total, and the empty rest is skipped.
                     // A sentence with the total first works the same way.
                     qsizetype from = 0;
                     for (const QRegularExpressionMatch& match : placeholder.globalMatch(sentence)) {
                         words(sentence.mid(from, match.capturedStart() - from));
                         // The Prop is copied rather than its value, so the label can follow later
                         // changes.
                         const Prop<int> number = match.captured(1) == "page" ? page : total;
                         pieces.add(Label{[number] { return QString::number(number()); },
                                          {.weight = 700, .maxLines = 1, .ltr = true}});
                         from = match.capturedEnd();
                     }
                     words(sentence.mid(from));
                     return pieces;
                 }};
}

// The sentence is shown in separate labels, so the whole of it is set as the accessible name of
// the widget around them. The binding renews it, and the node is returned for use in place.
Node spokenAs(const Node& node, const Text& spoken)
{
    bind(node.widget(), [widget = node.widget(), spoken] { widget->setAccessibleName(spoken()); });
    return node;
}

Node buildBar(const PaginationBar::Options& options)
{
    // These are copied out of the options because the lambdas below capture them and can run after
    // this call has returned.
    const Prop<int> page = options.page;
    const Prop<int> total = options.totalPages;
    const Text spoken = [=] { return tr("paginationPageOf").with("page", page()).with("total", total())(); };
    // The spacer is added just with a leading node, taking up the free room between the two. On
    // page 1 of 5 the previous button is off and the next one on; with a total of 0 the next one
    // is off too.
    return Row{
        options.leading,
        options.leading ? Spacer{} : Node{},
        pageButton(
            tr("paginationPrevious"), false, [page] { return page() > 1; }, options.onPrevious),
        spokenAs(position(page, total).minWidth(150_w).named("pagePosition"), spoken),
        pageButton(
            tr("paginationNext"), true, [=] { return page() < total(); }, options.onNext),
    }
        .justify(Align::center)
        .padding(12, 8)
        .decorated({.fill = AppColors::cardColor, .border = AppColors::borderColor, .borderSides = Sides::top});
}

} // namespace

PaginationBar::PaginationBar(const Options& options) : Node(buildBar(options)) {}

} // namespace vantrel
