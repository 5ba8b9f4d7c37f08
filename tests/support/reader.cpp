/*
 * Checks the window through its accessibility tree and gives each finding as a line of text, so an
 * empty list means nothing was found. `walk` is the shared traversal: it goes down from the window
 * and hands each interface it reaches, with the path to it, to a visitor that collects. The focus
 * checks start instead from Qt's focus widget and follow `focusChild` inward.
 * `choiceActionProblems`, the Tab rounds and the press helpers act on the running program, so a
 * later check sees the state they leave.
 */
#include "support/reader.h"

#include "core/localization/text.h"
#include "shared/navigation/navigator.h"
#include "support/ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPointer>

#include <functional>

namespace vantrel::test {
namespace {

/// The roles of what a reader offers to act on.
bool acts(QAccessibleInterface& face)
{
    // The listed roles count even if they offer no action, so a button that lost its action is
    // still checked for a name. Anything else counts only with at least one action name: a plain
    // text does not, a row that can be pressed does.
    switch (face.role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider: return true;
    default: return face.actionInterface() && !face.actionInterface()->actionNames().isEmpty();
    }
}

// Only a checkable button is a choice here. Check boxes are not, which is why `readerProblems`
// looks for them separately inside a group.
bool isChoice(const QAccessibleInterface& face)
{
    return face.role() == QAccessible::Button && face.state().checkable;
}

QString describe(const QAccessibleInterface& face)
{
    // The role is given in hexadecimal, so a button reads as 2b. Both texts go into one `arg`
    // call, which fills the places in a single pass: a name that itself contains "%1" stays as it
    // is.
    QString what = QString{"%1 \"%2\""}.arg(QString::number(face.role(), 16), face.text(QAccessible::Name));
    if (const QObject* object = face.object(); object && !object->objectName().isEmpty())
        what += " (" + object->objectName() + ")";
    return what;
}

QString where(const QStringList& path)
{
    // Keeps the last three steps, the nearest to the element. A path of five starts at index 2; a
    // path of two starts at 0 and stays whole.
    return path.mid(std::max<qsizetype>(0, path.size() - 3)).join(" > ");
}

/// Visits what a reader reaches: not what is invisible, nor beneath it.
void walk(QAccessibleInterface* face, QStringList path,
          const std::function<void(QAccessibleInterface&, const QStringList&)>& visit)
{
    // Validity is asked before the state, because an interface can outlive the object it
    // describes.
    if (!face || !face->isValid() || face->state().invisible)
        return;
    // `path` is this call's own copy, so what one branch appends never shows up in its siblings.
    // The visitor gets a path that already ends in the face itself.
    path.append(describe(*face));
    visit(*face, path);
    for (int i = 0; i < face->childCount(); ++i)
        walk(face->child(i), path, visit);
}

QAccessibleInterface* root()
{
    return QAccessible::queryAccessibleInterface(&window());
}

bool within(const QAccessibleInterface* face, const QAccessibleInterface* around)
{
    // Starts at `face` itself, so an element is within itself; a null `face` is within nothing.
    // Elements are compared by the address of their interface.
    for (; face; face = face->parent()) {
        if (face == around)
            return true;
    }
    return false;
}

bool inAlert(const QAccessibleInterface* face)
{
    for (; face; face = face->parent()) {
        if (face->role() == QAccessible::AlertMessage)
            return true;
    }
    return false;
}

QAccessibleInterface* groupOf(const QAccessibleInterface& face)
{
    // Starts at the parent, so a group inside another group belongs to the outer one and not to
    // itself. The nearest group wins.
    for (QAccessibleInterface* up = face.parent(); up; up = up->parent()) {
        if (up->role() == QAccessible::Grouping)
            return up;
    }
    return nullptr;
}

/// The choices of a group, not of the groups inside it.
std::vector<QAccessibleInterface*> choicesOf(QAccessibleInterface* group)
{
    // The walk also enters nested groups, and the `groupOf` test drops what it finds there. With A
    // directly in the outer group and B in an inner one, the outer group gives only A.
    std::vector<QAccessibleInterface*> choices;
    walk(group, {}, [&](QAccessibleInterface& face, const QStringList&) {
        if (isChoice(face) && groupOf(face) == group)
            choices.push_back(&face);
    });
    return choices;
}

/// What a reader is on: the control that has the focus, or its row in a list, or the button picked on that row.
QAccessibleInterface* focusedFace()
{
    QWidget* const focused = QApplication::focusWidget();
    QAccessibleInterface* face = focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    // Each turn goes one level deeper, for instance from a list to its row and on to a button in
    // that row. An interface may name itself as its focus child, and `inner != face` ends the loop
    // there.
    for (QAccessibleInterface* inner = face ? face->focusChild() : nullptr; inner && inner != face;
         inner = inner->focusChild())
        face = inner;
    return face;
}

bool looksLikeMarkup(const QString& text)
{
    // Looks for tags and for an escaped ampersand, not for any angle bracket: "2 < 3" is accepted,
    // "<br>" is not.
    return text.contains("<qt>") || text.contains("</") || text.contains("<br") || text.contains("&amp;");
}

} // namespace

QStringList readerProblems()
{
    QStringList problems;
    std::vector<QAccessibleInterface*> acting;
    // If several modal dialogs are met, the last one in tree order is kept.
    QAccessibleInterface* dialog = nullptr;
    walk(root(), {}, [&](QAccessibleInterface& face, const QStringList& path) {
        const QString at = where(path);
        const QString name = face.text(QAccessible::Name).trimmed();
        if (acts(face)) {
            acting.push_back(&face);
            if (name.isEmpty())
                problems.append("an acting element without a name: " + at);
        }
        if (isChoice(face) && !groupOf(face))
            problems.append("a choice outside a group of choices: " + at);
        if (face.role() == QAccessible::Grouping) {
            const auto choices = choicesOf(&face);
            // A group with nothing selected is accepted; only a second selected choice is a
            // problem.
            if (std::ranges::count_if(choices, [](auto* c) { return c->state().checked; }) > 1)
                problems.append("two choices selected in one group: " + at);
            // Looks at direct children only: a check box deeper inside the group is not reported
            // here.
            for (int i = 0; i < face.childCount(); ++i) {
                if (QAccessibleInterface* child = face.child(i); child && child->role() == QAccessible::CheckBox)
                    problems.append("a choice announced as a check box: " +
                                    where(path + QStringList{describe(*child)}));
            }
        }
        // An object that never set this property gives an invalid variant, which converts to
        // false, so only one that declares the lack itself is reported.
        if (const QObject* object = face.object(); object && object->property("paintedPartsUndeclared").toBool())
            problems.append("a list whose painted buttons are not in the tree: " + at);
        if (face.role() == QAccessible::Dialog && face.state().modal)
            dialog = &face;
        if (looksLikeMarkup(face.text(QAccessible::Description)))
            problems.append("a description in markup: " + at);
        // A label "Pay" inside a button named "Pay" is reported, a label "2 items" in the same
        // button is not. The search covers all ancestors and stops at the first match, so a text
        // is reported once.
        if (face.role() == QAccessible::StaticText && !name.isEmpty()) {
            for (QAccessibleInterface* up = face.parent(); up; up = up->parent()) {
                if (acts(*up) && up->text(QAccessible::Name).trimmed() == name) {
                    problems.append("read twice: " + at);
                    break;
                }
            }
        }
    });
    // Waits until the walk is over, since elements behind the dialog may be visited before the
    // dialog itself. The dialog counts as within itself, and anything inside an alert may stay
    // reachable.
    if (dialog) {
        for (QAccessibleInterface* face : acting) {
            if (!within(face, dialog) && !inAlert(face))
                problems.append("reachable behind the dialog \"" + dialog->text(QAccessible::Name) +
                                "\": " + describe(*face));
        }
    }
    return problems;
}

QStringList choiceActionProblems()
{
    // Holds an id and not a pointer, because a press can rebuild the controls. Looking the id up
    // again gives null for an interface that is gone, where a kept pointer would dangle.
    struct Choice {
        QAccessible::Id id;
        QString name;
    };
    std::vector<std::vector<Choice>> groups;
    // All groups are gathered before the first press, so that the walk never runs over a tree that
    // is changing.
    walk(root(), {}, [&](QAccessibleInterface& face, const QStringList&) {
        if (face.role() != QAccessible::Grouping)
            return;
        std::vector<Choice>& group = groups.emplace_back();
        for (QAccessibleInterface* choice : choicesOf(&face))
            group.push_back({QAccessible::uniqueId(choice), choice->text(QAccessible::Name)});
    });

    QStringList problems;
    const QWidget* const page = rootNavigatorKey ? rootNavigatorKey->topRoute() : nullptr;
    for (const std::vector<Choice>& group : groups) {
        const auto faceOf = [](const Choice& choice) { return QAccessible::accessibleInterface(choice.id); };
        // Found before any press, as the choice to go back to at the end. The iterator stays valid
        // because the gathered groups are not modified afterwards.
        const auto selected = std::ranges::find_if(group, [&](const Choice& c) {
            auto* face = faceOf(c);
            return face && face->state().checked;
        });
        // Gives false when nothing was pressed: the control is gone, offers no actions or is
        // disabled. Otherwise it returns after the queued work has run, so the caller can read the
        // new states at once.
        const auto press = [&](const Choice& choice) {
            QAccessibleInterface* face = faceOf(choice);
            if (!face || !face->actionInterface() || face->state().disabled)
                return false;
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            settle();
            return true;
        };
        for (const Choice& choice : group) {
            // A choice already selected at its turn is skipped, as pressing it would show no
            // change. With B selected among A, B and C, pressing A deselects B, so B is then
            // pressed in its turn, then C, and B once more at the end.
            if (QAccessibleInterface* face = faceOf(choice); !face || face->state().checked || !press(choice))
                continue;
            if (rootNavigatorKey && rootNavigatorKey->topRoute() != page) {
                // A choice that asks for its value first, such as a custom one, opens a dialog as its tap does.
                QWidget* asked = rootNavigatorKey->topRoute();
                const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(asked);
                // A dialog is closed again, and if that leads back to the starting page the choice
                // is passed over without a look at the selection, since no value was given.
                if (face && face->role() == QAccessible::Dialog) {
                    rootNavigatorKey->maybePop();
                    settle();
                    if (rootNavigatorKey->topRoute() == page)
                        continue;
                }
                problems.append("pressing \"" + choice.name + "\" left the screen");
                // Stops here, because the remaining choices belong to a page that is no longer on
                // top.
                return problems;
            }
            // Choices are told apart by address, since two may share a name. One whose interface
            // is gone counts as unselected: a problem for the choice just pressed, none for the
            // others.
            for (const Choice& other : group) {
                QAccessibleInterface* face = faceOf(other);
                const bool checked = face && face->state().checked;
                if (&other == &choice && !checked)
                    problems.append("pressing \"" + choice.name + "\" left it unselected");
                else if (&other != &choice && checked)
                    problems.append("pressing \"" + choice.name + "\" left \"" + other.name + "\" selected too");
            }
        }
        if (selected != group.end()) {
            press(*selected);
        } else {
            // Where none was selected, as with filters that all show everything, the last one pressed is pressed
            // again, which leaves none selected.
            for (const Choice& choice : group) {
                if (QAccessibleInterface* face = faceOf(choice); face && face->state().checked)
                    press(choice);
            }
        }
    }
    return problems;
}

QStringList focusProblems()
{
    QWidget* const focused = QApplication::focusWidget();
    if (!focused)
        return {"the focus is on nothing"};
    QAccessibleInterface* const face = focusedFace();
    QStringList problems;
    const QString what = face ? describe(*face) : focused->metaObject()->className();
    // The `TabFocus` bit is also part of `StrongFocus` and `WheelFocus`, while a control that
    // takes the focus by click alone is reported. `Client` and `Pane` are roles of containers. The
    // name is looked at only when this test passes, so at most one of the two problems is given.
    if (!face || !(focused->focusPolicy() & Qt::TabFocus) || face->role() == QAccessible::Client ||
        face->role() == QAccessible::Pane)
        problems.append("the focus is on no control but on " + what);
    else if (face->text(QAccessible::Name).trimmed().isEmpty())
        problems.append("the focus is on a control without a name: " + what);
    // Independent of the two tests above, so it can add a second problem. Without a navigator or a
    // top route it is left out.
    if (const QWidget* top = rootNavigatorKey ? rootNavigatorKey->topRoute() : nullptr;
        top && !top->isAncestorOf(focused))
        problems.append("the focus is outside the top screen or dialog: " + what);
    return problems;
}

QAccessibleInterface* heard(const QString& name)
{
    QAccessibleInterface* found = nullptr;
    // Parents are visited before their children, so where a control and its label share the name,
    // the control is found. The walk runs on after a match, and `!found` keeps the first.
    walk(root(), {}, [&](QAccessibleInterface& face, const QStringList&) {
        if (!found && face.text(QAccessible::Name) == name)
            found = &face;
    });
    return found;
}

void pressHeard(const QString& name)
{
    QAccessibleInterface* face = heard(name);
    // A name that is not found ends the caller with an exception instead of passing unnoticed.
    // Unlike the press in `choiceActionProblems`, this one does not ask whether the control is
    // disabled.
    if (!face || !face->actionInterface())
        throw std::runtime_error(("nothing to press is called " + name).toStdString());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
}

QString focusedName()
{
    const QAccessibleInterface* face = focusedFace();
    return face ? face->text(QAccessible::Name) : QString{};
}

QStringList readingOrderProblems()
{
    struct Stop {
        QString name;
        QRect area;
    };
    std::vector<Stop> stops;
    const QWidget* const first = QApplication::focusWidget();
    // The round is closed when the focus is back on the widget it began on. The limit of 200 ends
    // it where Tab never gets back there.
    for (int step = 0; step < 200; ++step) {
        press(Qt::Key_Tab);
        const QAccessibleInterface* face = focusedFace();
        stops.push_back({focusedName(), face ? face->rect() : QRect{}});
        if (QApplication::focusWidget() == first)
            break;
    }
    const bool rightToLeft = window().layoutDirection() == Qt::RightToLeft;
    const auto onward = [rightToLeft](const QRect& from, const QRect& to) {
        return rightToLeft ? to.center().x() < from.center().x() : to.center().x() > from.center().x();
    };
    QStringList problems;
    // The last step goes round to the first stop.
    for (std::size_t at = 1; at + 1 < stops.size(); ++at) {
        const QRect& from = stops[at - 1].area;
        const QRect& to = stops[at].area;
        // Two areas share a line when they overlap in height: tops 0 and 30 with heights of 40 do,
        // since 30 is above the first one's bottom at 39.
        const bool sameLine = to.top() < from.bottom() && from.top() < to.bottom();
        // On one line a step must move onward. Between lines a step down is accepted, and a step
        // up only if it also moves onward, as from the foot of one column to the head of the next.
        const bool wrong = sameLine ? !onward(from, to) : to.top() < from.top() && !onward(from, to);
        if (wrong)
            problems.append("from \"" + stops[at - 1].name + "\" back to \"" + stops[at].name + "\"");
    }
    return problems;
}

QStringList tabStops()
{
    QStringList names;
    // The starting control comes last in the result, because a name is added only after each Tab.
    const QWidget* const first = QApplication::focusWidget();
    for (int step = 0; step < 200; ++step) {
        press(Qt::Key_Tab);
        names.append(focusedName());
        if (QApplication::focusWidget() == first)
            break;
    }
    return names;
}

void tabTo(const QString& name)
{
    // Counting the stops is itself a trip with Tab, which ends where it began once the round
    // closes. The name is tested before each press, so a control that already has the focus keeps
    // it.
    const qsizetype round = tabStops().size() + 1;
    for (qsizetype i = 0; i < round && !focusedName().startsWith(name); ++i)
        press(Qt::Key_Tab);
    // A failed assertion leaves only this function; the calling test goes on unless it checks for
    // a fatal failure.
    ASSERT_TRUE(focusedName().startsWith(name)) << "no Tab reaches " << name.toStdString();
}

void expectFocusOnANamedControl(const char* where)
{
    SCOPED_TRACE(where);
    EXPECT_THAT(focusProblems(), testing::IsEmpty());
}

void expectReadWell(const char* where)
{
    SCOPED_TRACE(where);
    settle();
    EXPECT_THAT(readerProblems(), testing::IsEmpty());
    EXPECT_THAT(focusProblems(), testing::IsEmpty());
}

QString actingOnName(const char* actionKey, const QString& subject)
{
    // The subject goes in last, so braces inside it are not taken for a placeholder.
    return tr("actingOn")().replace("{action}", tr(actionKey)()).replace("{subject}", subject);
}

QAccessibleInterface* readerOf(const QString& path)
{
    return QAccessible::queryAccessibleInterface(&waitFor(path));
}

QAccessibleInterface* dialogAround(QAccessibleInterface* face)
{
    // The search begins with `face`, so a dialog gives itself.
    for (; face; face = face->parent()) {
        if (face->role() == QAccessible::Dialog)
            return face;
    }
    return nullptr;
}

QString dialogNameAround(const QString& name)
{
    // The first element heard under `name` decides. When there is none, the null passes through
    // `dialogAround` and the result is empty.
    const QAccessibleInterface* dialog = dialogAround(heard(name));
    return dialog ? dialog->text(QAccessible::Name) : QString{};
}

} // namespace vantrel::test
