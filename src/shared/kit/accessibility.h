#pragma once

#include "shared/kit/node.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <vector>

/// What screen readers are told of the kit's controls beyond what Qt tells them: painted parts that act, groups of
/// choices, dialogs and alerts.
namespace vantrel {

/// What a part painted on a card or a row is announced as.
enum class PartRole {
    button,
    /// One of several that exclude each other: a button with its selected state.
    choice,
    /// An on/off setting: a check box with its state.
    toggle,
    /// Opens or closes more of the card.
    expander,
    /// Opens a menu.
    menu,
};

/// A part painted on a card or a row that acts, such as a card's call button or a row's menu. It is an accessible
/// child of the card or row, and its action runs `act`: give it the very code that a tap on the part runs.
struct PaintedPart {
    PartRole role = PartRole::button;
    /// Says what it acts on when it is repeated, as `actingOn` makes it.
    QString name;
    /// In the coordinates of the area that the card or the row is painted in.
    QRectF area;
    bool enabled = true;
    /// Chosen, on or open, for a choice, a toggle or an expander.
    bool checked = false;
    /// Picked by the keys on its card or row, as an arrow picks a card's button: a reader is on it as on a control
    /// that has the focus.
    bool focused = false;
    Callback act;
};
using PaintedParts = std::vector<PaintedPart>;

/// The name of a control that is repeated for many subjects, such as "حذف حمص بالطحينة" or "Cancel Table 4".
Text actingOn(Text action, Text subject);

/// Choices that exclude each other, announced as one group with its label. Around a row of pills or chips:
///
///     ChoiceGroup{tr("orderType"), Row{AppChoicePill{...}, AppChoicePill{...}}}
struct ChoiceGroup : Node {
    ChoiceGroup(Text label, const Node& choices);
};

namespace accessibility {

/// Announces a plain widget of the kit with this role in place of a pane's.
void setRole(QWidget* widget, QAccessible::Role role);
/// Hidden from screen readers, for what the text beside it says already, such as a logo before its name.
void hide(QWidget* widget);
/// Whether `widget`, or a view that holds it, is hidden so.
bool isHidden(const QWidget* widget);
/// Screen readers reach only these of its children, as a window's routes under an open dialog are out of reach.
void showOnlyChildren(QWidget* widget, std::function<QWidgetList()> children);
/// Marks a control that a new screen or dialog puts the focus on, in place of its first one.
void markFirstFocus(QWidget* widget);
bool isFirstFocus(const QWidget* widget);
/// Tells a reader that the focus moved within the widget that has it, such as onto another button painted on its
/// current row, as Qt tells it when a control takes the focus.
void focusMovedWithin(QWidget* widget);

/// The accessible children that `parts` describes, for an interface that holds painted parts. Each child lives as
/// long as its holder and reads its part anew whenever it is asked, so it follows the card as it changes.
class PaintedChildren {
public:
    /// The parts, and the holder's area on the screen that their areas are in.
    using Read = std::function<std::pair<PaintedParts, QRect>()>;

    PaintedChildren(QAccessibleInterface* holder, Read read);
    ~PaintedChildren();
    PaintedChildren(const PaintedChildren&) = delete;
    PaintedChildren& operator=(const PaintedChildren&) = delete;

    int count() const;
    QAccessibleInterface* child(int index) const;
    int indexOf(const QAccessibleInterface* child) const;
    /// The child whose part is `focused`; null when none is.
    QAccessibleInterface* focused() const;

private:
    friend class PartAccessible;
    QAccessibleInterface* holder_;
    Read read_;
    mutable std::vector<QAccessible::Id> ids_;
};

} // namespace accessibility
} // namespace vantrel
