/*
 * Pictures the kitchen screen in its grid, list and column layouts, along with its settings and
 * history. Layouts are switched through the settings, as a user would do it.
 */
#include "screenshots/walk.h"

namespace vantrel::test {
namespace {

void openMenuEntry(const QString& entry)
{
    tap("kitchenMenu");
    tap("menu_" + entry);
}

// Starts and ends on the kitchen screen: Escape closes the settings, so the next picture shows the
// tickets.
void chooseLayout(const QString& layout)
{
    openMenuEntry("settings");
    tap("layout_" + layout);
    press(Qt::Key_Escape);
}

} // namespace

TEST_P(Walk, Kitchen)
{
    office.addSampleDay();
    office.addKitchenDay();
    open();
    signInAs(sample::chef);
    waitForPage(Routes::kitchen);
    waitFor("ticket_121");
    shot("kitchen-grid-new");
    tap("tab_1");
    shot("kitchen-grid-preparing");

    openMenuEntry("settings");
    shot("kitchen-settings");
    tap("threshold_custom");
    waitFor("customThresholdDialog");
    shot("kitchen-settings-custom");
    // The first Escape closes the custom threshold dialog, the second the settings beneath it.
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);

    chooseLayout("list");
    shot("kitchen-list");
    chooseLayout("columns");
    shot("kitchen-columns");
    chooseLayout("grid");

    // On a phone the history is an entry of the menu, elsewhere a button.
    if (onPhone())
        openMenuEntry("history");
    else
        tap("history");
    waitFor("historyList");
    shot("kitchen-history-days");
}

} // namespace vantrel::test
