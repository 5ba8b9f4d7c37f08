#pragma once

#include <QAccessible>
#include <QStringList>

/// The window as a screen reader reads it: through `QAccessible`, from the window down, as the platform's bridge does.
/// Each check gives the problems it found, each saying where, so that a test asserts them empty on each main screen:
///
///     EXPECT_THAT(readerProblems(), IsEmpty());
///     EXPECT_THAT(choiceActionProblems(), IsEmpty());
///     EXPECT_THAT(focusProblems(), IsEmpty());
namespace vantrel::test {

/// An acting element without a name; a choice (a button with a selected state) outside a group, a group with two
/// choices selected, or choices announced as check boxes; a list whose painted buttons are not in the tree; acting
/// elements reachable behind an open dialog; descriptions in markup; a text read twice, once by its control and
/// again by itself.
QStringList readerProblems();

/// Presses every choice in sight through its accessible action, as a reader does, and says where that did not do
/// what a tap does: the choice pressed is then the one selected in its group. The choice selected before is pressed
/// again at the end, or the one left selected where none was.
QStringList choiceActionProblems();

/// Where the focus is not on a named control of the top route: after a screen change or a dialog opening it must be.
QStringList focusProblems();

/// The first interface in sight whose name is exactly `name`, painted parts and list rows included; null when none.
QAccessibleInterface* heard(const QString& name);
/// Its accessible press action, as a screen reader's "activate", then lets the queued work settle.
void pressHeard(const QString& name);

/// The names of the controls that Tab visits from where the focus is, once round.
QStringList tabStops();
/// The accessible name of what has the focus, or of the row that has it in a list, or of the button that the keys
/// picked on that row.
QString focusedName();

/// Goes once round with Tab from where the focus is, and says where a step goes against the reading direction: back
/// along a line, or up the screen without moving on to the next column. Right to left in Arabic.
QStringList readingOrderProblems();

/// Presses Tab until the focus is on the control whose name starts with `name`, and fails the test after one round.
void tabTo(const QString& name);
/// Fails the test, saying `where`, when the focus is not on a named control of the top route.
void expectFocusOnANamedControl(const char* where);
/// Fails the test, saying `where`, on what `readerProblems` and `focusProblems` find once the queued work is done.
void expectReadWell(const char* where);

/// What a reader hears for the control `actionKey` repeated on many rows, on the row of `subject`.
QString actingOnName(const char* actionKey, const QString& subject);

/// The interface of the control at `path`, as `waitFor` finds it.
QAccessibleInterface* readerOf(const QString& path);
/// The dialog that holds `face`, as a reader announces it; null outside one.
QAccessibleInterface* dialogAround(QAccessibleInterface* face);
/// The name of the dialog in which a reader hears `name`; empty outside one.
QString dialogNameAround(const QString& name);

} // namespace vantrel::test
