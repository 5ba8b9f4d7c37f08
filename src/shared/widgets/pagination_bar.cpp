#include "shared/widgets/pagination_bar.h"

#include "shared/ui.h"

namespace vantrel {
namespace {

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

Node buildBar(const PaginationBar::Options& options)
{
    const Prop<int> page = options.page;
    const Prop<int> total = options.totalPages;
    const Text position = [=] { return tr("paginationPageOf").with("page", page()).with("total", total())(); };
    return Row{
        options.leading,
        options.leading ? Spacer{} : Node{},
        pageButton(
            tr("paginationPrevious"), false, [page] { return page() > 1; }, options.onPrevious),
        Label{position, {.weight = 600, .color = AppColors::secondaryText, .align = Align::center, .maxLines = 1}}
            .minWidth(150_w)
            .named("pagePosition"),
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
