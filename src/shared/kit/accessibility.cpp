/*
 * Tells screen readers what the kit's views and their painted parts stand for. Marks are left on
 * widgets as dynamic properties or a child object, and a factory given to Qt builds a
 * `ViewAccessible` for widgets that carry a role or a list of children. Since Qt caches
 * interfaces, a change of marks must be followed by `askAgain`. Parts that are painted and have no
 * widget get interfaces from `PaintedChildren`, which registers them by index and reads their
 * current data at each question.
 */
#include "shared/kit/accessibility.h"

#include "shared/kit/view.h"

#include <QAccessibleActionInterface>
#include <QLabel>

namespace vantrel {
namespace {

constexpr const char* roleProperty = "vantrelAccessibleRole";
constexpr const char* hiddenProperty = "vantrelAccessibleHidden";
constexpr const char* firstFocusProperty = "vantrelFirstFocus";

/// What a view shows to screen readers of its children, when not all of them.
struct ShownChildren : QObject {
    using QObject::QObject;
    std::function<QWidgetList()> read;
};

ShownChildren* shownChildrenOf(const QWidget* widget)
{
    // Not a meta-object of its own, so not found by `findChild`.
    for (QObject* child : widget->children()) {
        // Found by C++ type, among direct children alone: a list set on a nested widget does not
        // count for this one.
        if (auto* shown = dynamic_cast<ShownChildren*>(child))
            return shown;
    }
    return nullptr;
}

/// The first text inside, in the order of the widgets: a dialog's title.
QString firstText(const QWidget* widget)
{
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        if (!label->isHidden() && !label->text().isEmpty())
            return label->text();
    }
    return {};
}

/// A plain view of the kit, which says what it stands for: a group, a dialog, an alert; or nothing, when hidden.
class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        const QVariant role = widget()->property(roleProperty);
        // A role set through `setRole` or `hide` wins; a view that has just a list of children
        // keeps the role Qt gives it.
        return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (hidden())
            state.invisible = true;
        if (role() == QAccessible::Dialog)
            state.modal = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        // A name set on the dialog itself wins; the first text stands in when there is none.
        if (kind == QAccessible::Name && text.isEmpty() && role() == QAccessible::Dialog)
            return firstText(widget());
        return text;
    }

    // `childCount`, `child` and `indexOfChild` must follow the same list, or a screen reader
    // walking the tree loses its place. The list is read anew at each call, so it may differ
    // between two of them.
    int childCount() const override
    {
        if (hidden())
            return 0;
        const ShownChildren* shown = shownChildrenOf(widget());
        return shown ? int(shown->read().size()) : QAccessibleWidget::childCount();
    }

    QAccessibleInterface* child(int index) const override
    {
        if (hidden())
            return nullptr;
        const ShownChildren* shown = shownChildrenOf(widget());
        if (!shown)
            return QAccessibleWidget::child(index);
        const QWidgetList children = shown->read();
        // Checked against the list as it is now, which may have shrunk since the caller asked for
        // the count.
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const ShownChildren* shown = shownChildrenOf(widget());
        if (!shown || !child)
            return hidden() ? -1 : QAccessibleWidget::indexOfChild(child);
        // A widget that the list leaves out gives -1, and so does an interface without a widget
        // behind it.
        return int(shown->read().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    bool hidden() const { return widget()->property(hiddenProperty).toBool(); }
};

bool installViewFactory()
{
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        auto* view = qobject_cast<QWidget*>(object);
        // Null passes the widget on to Qt's other factories, so unmarked widgets keep their usual
        // interface. The hidden mark is not looked at here, which is why `hide` also sets a role.
        return view && (view->property(roleProperty).isValid() || shownChildrenOf(view)) ? new ViewAccessible(view)
                                                                                         : nullptr;
    });
    return true;
}

/// Forgets what Qt made of the widget before it was told.
void askAgain(QWidget* widget)
{
    // The static makes the factory go in once, at the first mark of any widget.
    static const bool installed = installViewFactory();
    (void)installed;
    // Deleting the cached interface makes Qt's next query go through the factory, which then sees
    // the new marks.
    if (const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)))
        QAccessible::deleteAccessibleInterface(id);
}

} // namespace

namespace accessibility {

// One painted part, known by its index alone. It holds no copy of the part, so the same interface
// follows the painting as it changes, and answers with empty values once the index is past the
// end. It refers to its `PaintedChildren`, which deletes it.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(const PaintedChildren& owner, int index) : owner_(owner), index_(index) {}

    bool isValid() const override { return owner_.holder_->isValid() && part().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_.holder_->window(); }
    QAccessibleInterface* parent() const override { return owner_.holder_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        const auto shown = part();
        return shown && kind == QAccessible::Name ? shown->first.name : QString{};
    }

    QRect rect() const override
    {
        const auto shown = part();
        // The part's area counts from the top left of the rectangle read with it: a part at (10.5,
        // 4) sized 20 by 8, in one at (300, 200), starts at 310.5 and ends at 330.5, and is
        // widened to whole pixels, 310 to 331.
        return shown ? shown->first.area.translated(shown->second.topLeft()).toAlignedRect() : QRect{};
    }

    QAccessible::Role role() const override
    {
        // A part that is gone counts as a button, as do choices and expanders; what sets those two
        // apart is in `state`.
        switch (part() ? part()->first.role : PartRole::button) {
        case PartRole::toggle: return QAccessible::CheckBox;
        case PartRole::menu: return QAccessible::ButtonMenu;
        default: return QAccessible::Button;
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto shown = part();
        if (!shown)
            return state;
        const PaintedPart& p = shown->first;
        state.disabled = !p.enabled;
        state.focusable = p.focused;
        state.focused = p.focused;
        if (p.role == PartRole::choice || p.role == PartRole::toggle) {
            state.checkable = true;
            state.checked = p.checked;
        }
        // For an expander `checked` means open: true reports expanded, false collapsed.
        if (p.role == PartRole::expander) {
            state.expandable = true;
            state.expanded = p.checked;
            state.collapsed = !p.checked;
        }
        state.hasPopup = p.role == PartRole::menu;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the action methods through this cast; null says that a kind of interface is not
        // offered.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        const auto shown = part();
        if (!shown || !shown->first.enabled)
            return {};
        // A toggle offers both names, and `doAction` treats them alike.
        if (shown->first.role == PartRole::toggle)
            return {toggleAction(), pressAction()};
        return {pressAction()};
    }

    void doAction(const QString& action) override
    {
        const auto shown = part();
        if (shown && shown->first.enabled && shown->first.act &&
            (action == pressAction() || action == toggleAction())) {
            // Copied: what it does may take the card, and this part with it.
            const Callback act = shown->first.act;
            act();
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Reads the parts afresh and gives this one by value, so the caller's copy stays good if the
    // list changes. `read_` needs no check: `child` registers a part after `count` has found some,
    // which takes a `read_`.
    std::optional<std::pair<PaintedPart, QRect>> part() const
    {
        auto [parts, area] = owner_.read_();
        if (index_ >= std::ssize(parts))
            return std::nullopt;
        return std::pair{std::move(parts[index_]), area};
    }

    const PaintedChildren& owner_;
    int index_;
};

PaintedChildren::PaintedChildren(QAccessibleInterface* holder, Read read) : holder_(holder), read_(std::move(read)) {}

PaintedChildren::~PaintedChildren()
{
    // The registered interfaces refer to this object and have no QObject whose end would remove
    // them, so they must go here.
    for (const QAccessible::Id id : ids_)
        QAccessible::deleteAccessibleInterface(id);
}

int PaintedChildren::count() const
{
    return read_ ? static_cast<int>(read_().first.size()) : 0;
}

QAccessibleInterface* PaintedChildren::child(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    // Ids are added in order, so that `ids_[i]` belongs to part `i`: asking for part 2 first
    // registers 0, 1 and 2. They stay when the list shrinks, and serve again when it grows.
    while (std::ssize(ids_) <= index)
        ids_.push_back(QAccessible::registerAccessibleInterface(new PartAccessible(*this, int(ids_.size()))));
    return QAccessible::accessibleInterface(ids_[index]);
}

QAccessibleInterface* PaintedChildren::focused() const
{
    if (!read_)
        return nullptr;
    const PaintedParts parts = read_().first;
    const auto found = std::ranges::find_if(parts, &PaintedPart::focused);
    // `child` reads the parts once more and may still give null if the list has become shorter.
    return found == parts.end() ? nullptr : child(static_cast<int>(found - parts.begin()));
}

int PaintedChildren::indexOf(const QAccessibleInterface* child) const
{
    for (int i = 0; i < std::ssize(ids_); ++i) {
        // An interface may outlast its part: with five registered and three parts left, the one at
        // index 4 gives -1.
        if (QAccessible::accessibleInterface(ids_[i]) == child)
            return i < count() ? i : -1;
    }
    return -1;
}

void setRole(QWidget* widget, QAccessible::Role role)
{
    // An unchanged role keeps the interface that a screen reader may be holding. An unset property
    // reads as 0, which is `NoRole`.
    if (widget->property(roleProperty).toInt() == role)
        return;
    widget->setProperty(roleProperty, int(role));
    askAgain(widget);
}

void hide(QWidget* widget)
{
    widget->setProperty(hiddenProperty, true);
    // Some role is needed for the factory to take the widget; one set before is kept.
    if (!widget->property(roleProperty).isValid())
        widget->setProperty(roleProperty, int(QAccessible::Graphic));
    askAgain(widget);
}

bool isHidden(const QWidget* widget)
{
    // Hiding covers everything below the marked widget, so the parents are searched too. The walk
    // stops at the window, whose own mark is not read.
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->property(hiddenProperty).toBool())
            return true;
    }
    return false;
}

// The function is kept in a child object of the widget and goes when the widget does; what it
// captures must last as long.
void showOnlyChildren(QWidget* widget, std::function<QWidgetList()> children)
{
    (new ShownChildren(widget))->read = std::move(children);
    askAgain(widget);
}

void markFirstFocus(QWidget* widget)
{
    widget->setProperty(firstFocusProperty, true);
}

bool isFirstFocus(const QWidget* widget)
{
    return widget->property(firstFocusProperty).toBool();
}

// For focus that moves between parts inside a widget, where the widget itself keeps Qt's focus and
// so gets no focus event.
void focusMovedWithin(QWidget* widget)
{
    if (!QAccessible::isActive() || !widget->hasFocus())
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // Goes down to the innermost focused interface. A painted part has no focus child, so the walk
    // ends on it; the comparison ends it for an interface that names itself.
    for (QAccessibleInterface* inner = face ? face->focusChild() : nullptr; inner && inner != face;
         inner = inner->focusChild())
        face = inner;
    if (!face)
        return;
    // Made from the interface and not from an object, since a painted part has none.
    QAccessibleEvent moved{face, QAccessible::Focus};
    QAccessible::updateAccessibility(&moved);
}

} // namespace accessibility

Text actingOn(Text action, Text subject)
{
    // Both go in by name, so a translation can put them in the order its language needs.
    return tr("actingOn").with("action", std::move(action)).with("subject", std::move(subject));
}

ChoiceGroup::ChoiceGroup(Text label, const Node& choices) : Node(choices)
{
    QWidget* group = widget();
    accessibility::setRole(group, QAccessible::Grouping);
    // Set in a binding, so the name follows whatever the label reads.
    bind(group, [group, label = std::move(label)] { group->setAccessibleName(label()); });
}

} // namespace vantrel
