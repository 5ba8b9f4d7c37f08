#pragma once

#include "runtime/future.h"
#include "shared/kit/node.h"

#include <QMap>

namespace vantrel {

using RouteArguments = QMap<QString, QString>;

/// Where the navigator gets its pages.
struct RouteTable {
    std::function<Node(const QString& name, const RouteArguments& arguments)> generate;
    std::function<bool(const QString& name)> contains;
};

/// Where a new route puts the focus: on the control it names, else on its first control in reading order; the route
/// itself when it has none. A field is not taken unnamed, so that a scanner's keys and a tablet's keyboard are not
/// caught by the first search box. Also for a page that a screen shows in place of another, as a tab does.
QWidget* firstFocusIn(QWidget* route);

/// A window's stack of routes: pages, and the dialogs, sheets and menus over them. Only the top one takes input.
/// Each `push` gives a future that completes when that route has left.
class Navigator : public View {
public:
    explicit Navigator(RouteTable table);

    /// The navigator of the window that `context` is in. A view that is still being built gets the main window's.
    static Navigator& of(const QWidget* context);

    Future<> push(const Node& page, const QString& name = {});
    Future<> pushNamed(const QString& name, const RouteArguments& arguments = {});
    Future<> pushReplacementNamed(const QString& name, const RouteArguments& arguments = {});
    /// As `pushReplacementNamed`, without the cross-fade: the new page is in sight in its own first frame, rather than
    /// under the fading picture of the old one.
    Future<> replaceAtOnce(const QString& name);
    /// The route becomes the only page.
    Future<> pushNamedAndRemoveAll(const QString& name);
    /// A layer that leaves the routes under it in sight; see overlays.h.
    Future<> pushOverlay(QWidget* layer);

    void pop();
    /// The back action: pops unless this is the first route or a guard refuses.
    void maybePop();
    void popUntilFirst();
    /// Goes back down to the nearest page of that name when one lies under the top; otherwise it replaces the top
    /// page, so that a screen reached again is never stacked twice.
    void backToOrReplace(const QString& name);

    /// False for a screen that this program does not have: leave out the way to it.
    bool hasRoute(const QString& name) const { return table_.contains(name); }
    /// The names of the pages, the first one first.
    QStringList pageNames() const;
    QWidget* topRoute() const { return routes_.empty() ? nullptr : routes_.back().layer; }
    /// Tab and Shift+Tab: in reading order, and never out of the top route.
    bool moveFocus(bool forward);

    /// Removes the route that `view` is in, wherever it lies in the stack.
    static void close(const QWidget* view);
    /// Whether nothing covers the route that `view` is in. A binding that reads this follows it.
    static bool isCurrent(const QWidget* view);
    /// Whether a page lies under the route that `view` is in. A binding that reads this follows it.
    static bool canPop(const QWidget* view);
    /// `mayLeave` is asked before Escape, a tap outside or a back button closes the route that `view` is in.
    static void guardBack(QWidget* view, std::function<bool()> mayLeave);

private:
    struct Route {
        QWidget* layer;
        QString name;
        bool isPage;
        Completer<> left{};
        QPointer<QWidget> focusWhenCovered{};
    };

    static std::pair<Navigator*, std::ptrdiff_t> locate(const QWidget* view);

    Future<> open(const Node& page, const QString& name, std::size_t keep, bool fade = true);
    Future<> add(Route route);
    void remove(std::size_t from, std::size_t to);
    void showTop();

    RouteTable table_;
    std::vector<Route> routes_;
};

/// The main window's navigator, for code without a screen of its own; null while there is no window.
inline QPointer<Navigator> rootNavigatorKey;

} // namespace vantrel
