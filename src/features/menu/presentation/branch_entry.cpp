/*
 * Builds one row of the branch picker as a tree of nodes: an icon, the name with its note, a badge
 * and a tick, inside a tappable card. The caller's flags come as properties that can be read
 * again, and either() ties sizes, colours and weights to them. The row can thus follow a flag that
 * changes without being built anew.
 */
#include "features/menu/presentation/branch_entry.h"

#include "shared/ui.h"

namespace vantrel::menu {
namespace {

// The condition is read at each call, while both results are copied in when the row is built. For
// example, either(isTabletUp, 46_r, 38_pd) gives 46_r while isTabletUp holds and 38_pd otherwise.
template <typename T>
Prop<T> either(Prop<bool> condition, T whenTrue, T otherwise)
{
    return [=] { return condition() ? whenTrue : otherwise; };
}

Node nameAndNote(const BranchEntryOptions& entry)
{
    const Node name = Label{entry.name,
                            {.size = either(Prop<bool>{isTabletUp}, 16_sp, 15_psp),
                             .weight = either(entry.highlighted, 700, 600),
                             .color = either(entry.isNotWorking, AppColors::placeholder, AppColors::titleColor),
                             .maxLines = 2}};
    const Node note = Label{tr("branchNotWorking"), {.size = 13_sp, .color = AppColors::danger}};
    return Column{name, When{entry.isNotWorking, note}};
}

} // namespace

Node branchEntry(BranchEntryOptions options)
{
    const Node content =
        Row{
            IconTile{{.icon = options.icon,
                      .size = either(Prop<bool>{isTabletUp}, 46_r, 38_pd),
                      .iconSize = 22_sp,
                      .color = either(options.isNotWorking, AppColors::placeholder, AppColors::iconColor),
                      .fill = either(options.isNotWorking, AppColors::divider, AppColors::iconBg)}},
            nameAndNote(options).expanded(),
            When{options.isMain, StatusBadge{{.label = tr("mainBranch"), .color = AppColors::accent}}},
            When{options.highlighted, Icon{Icons::checkCircle, 24_sp, AppColors::accent}},
        }
            .spacing(12);

    const Decoration card{
        .fill = either(options.highlighted, AppColors::accentBg, AppColors::subtleBg),
        .border = either(options.highlighted, AppColors::accent, AppColors::borderColor),
        .radius = 14,
    };
    // The flags are independent: a branch both highlighted and not working keeps the accent border
    // and the tick, yet enabled turns false.
    return Tappable{{.enabled = either(options.isNotWorking, false, true),
                     .selected = options.highlighted,
                     .decoration = card,
                     .onTap = options.onTap},
                    content.padding(12)};
}

} // namespace vantrel::menu
