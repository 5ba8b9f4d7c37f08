/*
 * Shows the drop-down menus for picking one option or several, working on positions only; the
 * templates in the header turn these back into values. When one is picked, a tap closes the menu
 * with the row's index. When several are picked, taps change a shared list of marks, which the
 * rows read for their look and the coroutine returns once the menu has closed.
 */
#include "shared/widgets/scope_menu.h"

#include "shared/ui.h"

namespace vantrel {
namespace {

/// One of many that exclude each other, or, in a menu that picks many, a check box.
Node menuRow(const Text& label, Prop<bool> selected, Callback onTap, Tappable::Role role = Tappable::Role::button)
{
    const Color onAccent = AppColors::onFill(AppColors::iconColor);
    const auto ink = [=] { return selected() ? onAccent : AppColors::titleColor; };
    const auto fill = [=] { return selected() ? AppColors::iconColor : AppColors::transparent; };
    return Tappable{{.label = label,
                     .selected = selected,
                     .decoration = {.fill = fill, .radius = 12},
                     .ink = ink,
                     .onTap = std::move(onTap),
                     .role = role},
                    Row{Label{label, {.weight = [=] { return selected() ? 700 : 500; }, .color = ink}}.expanded(),
                        Icon{[=] { return selected() ? Icons::checkRounded : Icons::none; }, 18_sp, onAccent}}
                        .spacing(16)
                        .padding(14, 8)}
        .minHeight(46);
}

Node menuOf(const Group& rows)
{
    return Scroll{rows.spacing(2).padding(6)};
}

/// Rows that exclude each other, heard as one group.
Node menuOfChoices(const Group& rows)
{
    return Scroll{ChoiceGroup{tr("menuOptions"), rows.spacing(2)}.padding(6)};
}

QString rowName(int index)
{
    return "scopeOption_" + QString::number(index);
}

} // namespace

// `marked` must be as long as `labels`, as both are read with the same index.
Task<std::optional<int>> detail::pickOne(QWidget* anchor, QList<Text> labels, QList<bool> marked)
{
    return showMenu<int>(anchor, {.name = "scopeMenu"}, [=](const Closer<int>& close) {
        const Group rows = Column{};
        for (int i = 0; i < labels.size(); ++i)
            rows.add(menuRow(labels[i], marked[i], close.with(i)).named(rowName(i)));
        return menuOfChoices(rows);
    });
}

Task<QList<bool>> detail::pickMany(QWidget* anchor, Text allLabel, QList<Text> labels, QList<bool> marked)
{
    // Shared between the rows' callbacks and this coroutine, which reads the marks after the menu
    // has closed.
    const auto marks = std::make_shared<Var<QList<bool>>>(marked);
    co_await showMenu(anchor, {.name = "scopeMenu"}, [&](const Closer<>&) {
        // No mark at all stands for "all". From marks on rows 0 and 2, a tap on the "all" row
        // clears both and that row becomes selected; marking each option by hand leaves it
        // unselected.
        const auto clear = [marks] { marks->update([](QList<bool>& all) { all.fill(false); }); };
        const Group rows =
            Column{menuRow(
                       allLabel, [marks] { return !marks->get().contains(true); }, clear, Tappable::Role::checkBox)
                       .named("scopeAll")};
        for (int i = 0; i < labels.size(); ++i) {
            // `i` is captured by value, since the loop has moved on by the time the row is tapped.
            const auto flip = [marks, i] { marks->update([i](QList<bool>& all) { all[i] = !all[i]; }); };
            rows.add(menuRow(
                         labels[i], [marks, i] { return marks->get()[i]; }, flip, Tappable::Role::checkBox)
                         .named(rowName(i)));
        }
        return menuOf(rows);
    });
    // There is no cancelling: however the menu closes, the marks count as they stand.
    co_return marks->get();
}

} // namespace vantrel
