/*
 * Reaches the navigation in either of its forms: items already in view, or a drawer that must be
 * opened first. The sign-out item marks it as open, and the other helpers call `open` before they
 * look or tap.
 */
#include "support/shell_driver.h"

#include "platform/preferences.h"
#include "runtime/service_locator.h"
#include "shared/navigation/routes.h"
#include "support/async.h"
#include "support/ui.h"

#include <QRegularExpression>
#include <QWidget>

namespace vantrel::test::navigation {

void open()
{
    waitUntil([] { return find("nav_logout") || find("openDrawer"); }, "the navigation");
    if (!find("nav_logout"))
        tap("openDrawer");
    waitFor("nav_logout");
}

QStringList items()
{
    open();
    // The map sorts by vertical position, so its values come out from top to bottom; items at the
    // same height would replace each other.
    QMap<int, QString> byHeight;
    for (const QWidget* item : window().findChildren<QWidget*>(QRegularExpression{"^nav_"})) {
        if (find(item->objectName()) == item)
            byHeight.insert(item->mapTo(&window(), QPoint{}).y(), item->objectName().section('_', 1));
    }
    return byHeight.values();
}

void goTo(const QString& item)
{
    open();
    tap("nav_" + item);
}

void signOut()
{
    goTo("logout");
    tap("dialogConfirm");
    waitForPage(Routes::login);
}

void skipOnboarding()
{
    await(sl.get<Preferences>().setBool("onboarding_completed_v1", true));
}

} // namespace vantrel::test::navigation
