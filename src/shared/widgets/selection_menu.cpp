/*
 * Runs the two context menus for text. Each function notes what the widget allows before the menu
 * opens, waits for the choice, and acts only if a row was picked and the widget still exists. The
 * rows close the menu with an enum value, so no editing happens inside the menu itself. For
 * editable fields, editingOf hides the difference between the two editor classes behind one apply
 * function, which restores the selection first.
 */
#include "shared/widgets/selection_menu.h"

#include "shared/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vantrel {
namespace {

enum class SelectionAction { copy, selectAll };
enum class EditAction { cut, copy, paste, selectAll };

// Whether the row is enabled is fixed when it is built. A disabled row stays in its place in muted
// ink, so the menu keeps its layout.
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

/// What a field allows now, and how it does it.
struct Editing {
    bool selected = false;
    bool editable = false;
    /// A password is never copied out.
    bool secret = false;
    // Works on the selection as it was when editingOf ran, not on the one the field has when this
    // is called.
    std::function<void(EditAction)> apply;
};

Editing editingOf(QWidget* editor)
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // Any echo mode but Normal counts as secret, so a field that shows nothing at all is
        // covered as well as one that shows dots.
        return {.selected = line->hasSelectedText(),
                .editable = !line->isReadOnly() && line->isEnabled(),
                .secret = line->echoMode() != QLineEdit::Normal,
                // The menu takes the focus, and with it the selection: it comes back for the action.
                .apply = [line = QPointer{line}, start = line->selectionStart(), length = line->selectionLength(),
                          caret = line->cursorPosition()](EditAction action) {
                    if (!line)
                        return;
                    // Qt gives -1 as the start when nothing is selected; then only the caret goes
                    // back, which is where a paste lands. With start 3 and length 4, characters 3
                    // to 6 are selected again.
                    if (start >= 0)
                        line->setSelection(start, length);
                    else
                        line->setCursorPosition(caret);
                    switch (action) {
                    case EditAction::cut: line->cut(); break;
                    case EditAction::copy: line->copy(); break;
                    case EditAction::paste: line->paste(); break;
                    case EditAction::selectAll: line->selectAll(); break;
                    }
                }};
    }
    auto* area = qobject_cast<QPlainTextEdit*>(editor);
    // A plain text area has no echo mode, so secret keeps its default of false.
    return {.selected = area->textCursor().hasSelection(),
            .editable = !area->isReadOnly() && area->isEnabled(),
            .apply = [area = QPointer{area}, cursor = area->textCursor()](EditAction action) {
                if (!area)
                    return;
                // A QTextCursor carries anchor and position together, so this one call restores
                // either a selection or a bare caret.
                area->setTextCursor(cursor);
                switch (action) {
                case EditAction::cut: area->cut(); break;
                case EditAction::copy: area->copy(); break;
                case EditAction::paste: area->paste(); break;
                case EditAction::selectAll: area->selectAll(); break;
                }
            }};
}

} // namespace

Task<> showEditMenu(QWidget* editor, QPoint at)
{
    const QPointer guard{editor};
    const Editing editing = editingOf(editor);
    // Cut is built on this too, so a secret field allows neither copy nor cut.
    const bool canCopy = editing.selected && !editing.secret;
    // The clipboard is read once, on opening. One that holds only a picture has no text and leaves
    // paste disabled.
    const bool canPaste = editing.editable && !QApplication::clipboard()->text().isEmpty();
    auto* area = qobject_cast<QPlainTextEdit*>(editor);
    const auto picked = co_await showMenu<EditAction>(
        area ? area->viewport() : editor, {.name = "editMenu", .at = at},
        [canCopy, canPaste, editable = editing.editable](const Closer<EditAction>& close) {
            return Column{
                actionRow("cut", tr("cut"), Icons::contentCut, canCopy && editable, close.with(EditAction::cut)),
                actionRow("copy", tr("copy"), Icons::contentCopy, canCopy, close.with(EditAction::copy)),
                actionRow("paste", tr("paste"), Icons::contentPaste, canPaste, close.with(EditAction::paste)),
                actionRow("selectAll", tr("selectAll"), Icons::selectAll, true, close.with(EditAction::selectAll))}
                .spacing(2)
                .padding(6)
                .minWidth(200);
        });
    // The editor can be destroyed while the menu is open, so the guard is tested before any use;
    // picked is empty when the menu closed without a choice.
    if (!guard || !picked)
        co_return;
    // Focus returns before the action, so that apply sets the selection on a field that has the
    // focus again.
    guard->setFocus();
    editing.apply(*picked);
}

// Unlike showEditMenu, this saves no selection: copy acts on what the text has selected when the
// menu closes.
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
