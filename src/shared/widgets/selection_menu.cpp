#include "shared/widgets/selection_menu.h"

#include "shared/ui.h"

#include <QTextEdit>

namespace vantrel {
namespace {

enum class SelectionAction { copy, selectAll };

Node actionRow(const QString& name, const Text& label, Icons icon, bool enabled, Callback onTap)
{
    const auto ink = [enabled] { return enabled ? AppColors::titleColor : AppColors::mutedText; };
    return Tappable{{.label = label,
                     .enabled = enabled,
                     .decoration = {.radius = 12},
                     .ink = AppColors::titleColor,
                     .onTap = std::move(onTap)},
                    Row{Icon{icon, 18_sp, ink}, Label{label, {.weight = 500, .color = ink, .maxLines = 1}}.expanded()}
                        .spacing(12)
                        .padding(14, 8)}
        .minHeight(44)
        .named(name);
}

} // namespace

Task<> showSelectionMenu(QTextEdit* text, QPoint at)
{
    const QPointer guard{text};
    const bool hasSelection = text->textCursor().hasSelection();
    const auto picked = co_await showMenu<SelectionAction>(
        text->viewport(), {.name = "selectionMenu", .at = at}, [hasSelection](const Closer<SelectionAction>& close) {
            return Column{
                actionRow("copy", tr("copy"), Icons::contentCopy, hasSelection, close.with(SelectionAction::copy)),
                actionRow("selectAll", tr("selectAll"), Icons::selectAll, true, close.with(SelectionAction::selectAll))}
                .spacing(2)
                .padding(6)
                .minWidth(200);
        });
    if (!guard || !picked)
        co_return;
    if (*picked == SelectionAction::copy)
        guard->copy();
    else
        guard->selectAll();
}

} // namespace vantrel
