#include "shared/navigation/navigator.h"

#include "runtime/event_queue.h"
#include "shared/kit/accessibility.h"
#include "shared/kit/motion.h"
#include "shared/kit/scroll.h"
#include "shared/kit/wrap_layout.h"

#include <QApplication>

#include <algorithm>

namespace vantrel {
namespace {

constexpr int transitionMs = 140;

struct BackGuard : QObject {
    using QObject::QObject;
    std::function<bool()> mayLeave;
};

Observable& routeChanges()
{
    static Observable changes;
    return changes;
}

bool mayLeave(const QObject* object)
{
    if (const auto* guard = dynamic_cast<const BackGuard*>(object))
        return guard->mayLeave();
    if (const auto* widget = qobject_cast<const QWidget*>(object); widget && widget->isHidden())
        return true;
    return std::ranges::all_of(QObjectList{object->children()}, mayLeave);
}

/// In the order of the layouts; Qt's own chain is in the order of creation.
void collectTabStops(QWidget* widget, const QWidget* current, QWidgetList& stops)
{
    if (widget == current || (widget->isVisible() && widget->isEnabled() && widget->focusPolicy() & Qt::TabFocus))
        stops.append(widget);
    if (const auto* layout = dynamic_cast<const KitLayout*>(widget->layout())) {
        for (int i = 0; i < layout->count(); ++i)
            collectTabStops(layout->itemAt(i)->widget(), current, stops);
    } else if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->layout()) {
        // A control may hold controls it places itself, as a card holds its switch, and they come after it. Parts of a
        // control that hand their focus to it, or it to them, are not stops of their own.
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (widget->focusPolicy() & Qt::TabFocus &&
                (child->focusProxy() == widget || widget->focusProxy() == child))
                continue;
            collectTabStops(child, current, stops);
        }
    }
}

bool isTextEntry(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_InputMethodEnabled);
}

} // namespace

QWidget* firstFocusIn(QWidget* route)
{
    QWidgetList stops;
    collectTabStops(route, nullptr, stops);
    for (QWidget* stop : route->findChildren<QWidget*>()) {
        if (accessibility::isFirstFocus(stop) && stop->isVisible() && stop->isEnabled()) {
            const qsizetype at = stops.indexOf(stop);
            // A control that is not itself a tab stop, such as a group, hands it to the first one inside.
            if (at >= 0)
                return stop;
            for (QWidget* inside : stops) {
                if (stop->isAncestorOf(inside))
                    return inside;
            }
        }
    }
    const auto first = std::ranges::find_if(stops, [](const QWidget* stop) { return !isTextEntry(stop); });
    return first == stops.end() ? route : *first;
}

Navigator::Navigator(RouteTable table) : View(new StackLayout), table_(std::move(table))
{
    setObjectName("navigator");
    // A screen reader reaches only the top route: a dialog's background is out of its reach.
    accessibility::showOnlyChildren(this, [this] { return routes_.empty() ? QWidgetList{} : QWidgetList{topRoute()}; });
    // A control taken away under the focus, as a card's list that an empty board replaces, leaves the focus on
    // nothing: it goes where a new screen puts it, once what takes the control's place is there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now || !old || !isAncestorOf(old))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!routes_.empty() && !QApplication::focusWidget() && window()->isActiveWindow())
                    firstFocusIn(topRoute())->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    });
}

Navigator& Navigator::of(const QWidget* context)
{
    for (const QWidget* widget = context; widget; widget = widget->parentWidget()) {
        if (const auto* navigator = dynamic_cast<const Navigator*>(widget))
            return const_cast<Navigator&>(*navigator);
    }
    if (!rootNavigatorKey)
        throw std::logic_error("There is no window to navigate in");
    return *rootNavigatorKey;
}

Future<> Navigator::push(const Node& page, const QString& name)
{
    return open(page, name, routes_.size());
}

Future<> Navigator::pushNamed(const QString& name, const RouteArguments& arguments)
{
    return push(table_.generate(name, arguments), name);
}

Future<> Navigator::pushReplacementNamed(const QString& name, const RouteArguments& arguments)
{
    return open(table_.generate(name, arguments), name, routes_.empty() ? 0 : routes_.size() - 1);
}

Future<> Navigator::replaceAtOnce(const QString& name)
{
    return open(table_.generate(name, {}), name, routes_.empty() ? 0 : routes_.size() - 1, false);
}

Future<> Navigator::pushNamedAndRemoveAll(const QString& name)
{
    return open(table_.generate(name, {}), name, 0);
}

Future<> Navigator::pushOverlay(QWidget* layer)
{
    Motion::crossFade(this, transitionMs);
    return add({.layer = layer, .isPage = false});
}

void Navigator::pop()
{
    if (routes_.size() > 1)
        close(topRoute());
}

void Navigator::maybePop()
{
    if (const QWidget* top = topRoute(); routes_.size() > 1 && mayLeave(top))
        close(top);
}

void Navigator::popUntilFirst()
{
    if (routes_.size() < 2)
        return;
    Motion::crossFade(this, transitionMs);
    remove(1, routes_.size());
    showTop();
}

void Navigator::backToOrReplace(const QString& name)
{
    for (std::size_t at = routes_.size(); at-- > 1;) {
        if (routes_[at - 1].isPage && routes_[at - 1].name == name) {
            Motion::crossFade(this, transitionMs);
            remove(at, routes_.size());
            showTop();
            return;
        }
    }
    pushReplacementNamed(name);
}

QStringList Navigator::pageNames() const
{
    QStringList names;
    for (const Route& route : routes_) {
        if (route.isPage)
            names.append(route.name);
    }
    return names;
}

bool Navigator::moveFocus(bool forward)
{
    if (routes_.empty())
        return false;
    QWidget* const current = window()->focusWidget();
    // Qt also asks for this when the focused control is hidden or disabled, such as the pay button of a cart that a
    // sale emptied, and a list asks for it when its last row leaves. Focus then goes where a new screen puts it, so
    // that a reader says where it is; it does not wander.
    if (current && !(current->isVisible() && current->isEnabled() && current->focusPolicy() != Qt::NoFocus)) {
        // A route without a control of its own holds the focus itself; Tab then goes on from it.
        if (QWidget* const first = firstFocusIn(topRoute()); first != current) {
            first->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }

    QWidgetList stops;
    collectTabStops(topRoute(), current, stops);
    const qsizetype at = stops.indexOf(current);
    for (qsizetype step = 1; step <= stops.size(); ++step) {
        QWidget* const next =
            stops[(forward ? at + step : std::max<qsizetype>(at, 0) + stops.size() - step) % stops.size()];
        if (next->focusPolicy() & Qt::TabFocus) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            scrollIntoView(next);
            break;
        }
    }
    return true;
}

void Navigator::close(const QWidget* view)
{
    const auto [navigator, index] = locate(view);
    if (index < 1)
        return;
    Motion::crossFade(navigator, transitionMs);
    navigator->remove(index, index + 1);
    navigator->showTop();
}

bool Navigator::isCurrent(const QWidget* view)
{
    const auto [navigator, index] = locate(view);
    return !navigator || index + 1 == std::ssize(navigator->routes_);
}

bool Navigator::canPop(const QWidget* view)
{
    return locate(view).second > 0;
}

void Navigator::guardBack(QWidget* view, std::function<bool()> mayLeave)
{
    (new BackGuard(view))->mayLeave = std::move(mayLeave);
}

std::pair<Navigator*, std::ptrdiff_t> Navigator::locate(const QWidget* view)
{
    routeChanges().track();
    for (; view; view = view->parentWidget()) {
        if (auto* navigator = dynamic_cast<Navigator*>(view->parentWidget())) {
            const auto found = std::ranges::find(navigator->routes_, view, &Route::layer);
            return {navigator, found == navigator->routes_.end() ? -1 : found - navigator->routes_.begin()};
        }
    }
    return {nullptr, -1};
}

Future<> Navigator::open(const Node& page, const QString& name, std::size_t keep, bool fade)
{
    if (fade)
        Motion::crossFade(this, transitionMs);
    remove(keep, routes_.size());
    auto* layer = new View;
    layer->decoration = {.fill = AppColors::scaffoldBg};
    page.attachTo(layer);
    return add({.layer = layer, .name = name, .isPage = true});
}

Future<> Navigator::add(Route route)
{
    if (!routes_.empty())
        routes_.back().focusWhenCovered = window()->focusWidget();
    route.layer->resize(size());
    routes_.push_back(route);
    items().append(route.layer);
    showTop();
    return route.left.future();
}

void Navigator::remove(std::size_t from, std::size_t to)
{
    const std::vector<Route> leaving{routes_.begin() + from, routes_.begin() + to};
    routes_.erase(routes_.begin() + from, routes_.begin() + to);
    for (const Route& route : leaving) {
        dispose(route.layer);
        route.left.complete();
    }
}

void Navigator::showTop()
{
    Route& top = routes_.back();
    top.layer->show();
    QPointer<QWidget> chosen;
    if (!top.layer->isAncestorOf(window()->focusWidget())) {
        QWidget* const before = top.focusWhenCovered;
        const bool back = before && top.layer->isAncestorOf(before) && before->isVisible() && before->isEnabled();
        // With a screen reader listening, the ring shows where the focus went, as after a Tab.
        if (QAccessible::isActive())
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
        QWidget* const first = back ? before : firstFocusIn(top.layer);
        first->setFocus(Qt::OtherFocusReason);
        if (!back)
            chosen = first;
    }

    bool covered = false;
    for (auto route = routes_.rbegin(); route != routes_.rend(); ++route) {
        route->layer->setVisible(!covered);
        covered = covered || route->isPage;
    }
    routeChanges().notify();
    // What the routes show, such as a screen's back button, shows once the views have followed them, after this: the
    // focus goes to it then when it comes first, unless it has moved meanwhile.
    if (chosen) {
        post([layer = QPointer{top.layer}, chosen] {
            if (layer && chosen && chosen->hasFocus()) {
                if (QWidget* const first = firstFocusIn(layer); first != chosen)
                    first->setFocus(Qt::OtherFocusReason);
            }
        });
    }
}

} // namespace vantrel
