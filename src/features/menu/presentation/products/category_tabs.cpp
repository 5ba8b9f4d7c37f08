/*
 * Builds one tab that stands for no category and then one per entry of `categories`, both kinds
 * through `tab`. No selection is stored here: a tab reads `selectedId` to know its look and
 * reports a tap through `onSelected`.
 */
#include "features/menu/presentation/products/category_tabs.h"

#include "shared/ui.h"

namespace vantrel::menu {
namespace {

Node tab(const CategoryTabs::Options& options, const std::optional<QString>& id, Text label)
{
    // The closures hold copies, as they outlive this call. Two empty optionals compare equal, so
    // the tab without an id is selected exactly while `selectedId` yields none.
    return AppChoicePill{{.label = std::move(label),
                          .selected = [selectedId = options.selectedId, id] { return selectedId() == id; },
                          .height = [] { return byScreen(40_pd, 46_r, 42_r); },
                          .onTap = [onSelected = options.onSelected, id] { onSelected(id); }}}
        .named("category:" + id.value_or("all"));
}

Node tabs(const CategoryTabs::Options& options)
{
    const auto categoryTab = [options](const Prop<CategoryEntity>& category) {
        return tab(options, category().id, [category] { return category().getName(languageCode()); });
    };
    return ChoiceGroup{tr("categories"), Row{tab(options, std::nullopt, tr("allCategories"))}
                                             .each(options.categories, &CategoryEntity::id, categoryTab)
                                             .spacing(8)
                                             .padding(12, 0)};
}

} // namespace

CategoryTabs::CategoryTabs(const Options& options) : Node(Scroll::horizontal(tabs(options))) {}

} // namespace vantrel::menu
