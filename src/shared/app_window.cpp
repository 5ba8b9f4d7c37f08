#include "shared/app_window.h"

#include "core/theme/app_theme.h"
#include "shared/kit/app_style.h"
#include "shared/kit/text_field.h"
#include "shared/kit/touch_scrolling.h"
#include "shared/kit/wrap_layout.h"
#include "shared/navigation/navigator.h"
#include "shared/widgets/selection_menu.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace vantrel {
namespace {

Navigator* navigatorIn(const QWidget* window)
{
    return dynamic_cast<Navigator*>(window->findChild<QWidget*>("navigator"));
}

/// Counts the layout requests delivered while it is installed on the application.
class LayoutRequests : public QObject {
public:
    int seen = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++seen;
        return false;
    }
};

/// Lets what waits to be laid out or shown join the frame about to be painted. A widget that changes size asks its
/// parent to lay out again, which asks its own parent in turn, each in a request of its own: a frame painted between
/// them, as a row that grows on a scrolled page or a list that shrinks was, is painted once more a moment later; so is
/// a lane just shown.
void settleBeforePaint()
{
    // More would mean a layout that asks for itself again; the event loop then goes on with it.
    constexpr int mostPasses = 32;
    LayoutRequests requests;
    QCoreApplication::instance()->installEventFilter(&requests);
    for (int pass = 0, before = -1; pass < mostPasses && requests.seen != before; ++pass) {
        before = requests.seen;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QCoreApplication::instance()->removeEventFilter(&requests);
    // What a widget just shown asks to have painted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

} // namespace

AppWindow::AppWindow() : View(new StackLayout)
{
    installAppStyle();
    setFieldMenu([](QWidget* editor, QPoint at) { spawn(showEditMenu(editor, at)); });
    setMinimumSize(360, 480);
    bind(this, [this] { setLayoutDirection(look_.direction()); });
    bind(this, [this] { setPalette(look_.isDark() ? AppTheme::darkTheme() : AppTheme::lightTheme()); });
}

AppWindow::~AppWindow()
{
    Effect::stopAllUnder(this);
    hide();
}

void AppWindow::addOverlay(const Node& node)
{
    items().append(node.widget(), node.placement());
    node.widget()->raise();
}

bool AppWindow::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest)
        settleBeforePaint();
    else if (event->type() == QEvent::Resize)
        look_.setWindowSize(size());
    else if (event->type() == QEvent::Show && !touchScrolling_)
        touchScrolling_ = new TouchScrolling(this);
    return View::event(event);
}

void AppWindow::keyPressEvent(QKeyEvent* event)
{
    Navigator* const navigator = navigatorIn(this);
    if (navigator && !event->isAutoRepeat() && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back))
        navigator->maybePop();
    else
        View::keyPressEvent(event);
}

bool AppWindow::focusNextPrevChild(bool next)
{
    Navigator* const navigator = navigatorIn(this);
    return navigator && navigator->moveFocus(next);
}

} // namespace vantrel
