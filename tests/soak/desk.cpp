/*
 * Drives the till's own widgets through named manager steps and reports what the screen then shows
 * as JSON. `perform` clears what the last step left and runs the matching method, while an event
 * filter on the application collects each notice into `toasts_` as it appears. A step whose button
 * or row is absent returns quietly, so a caller learns from `screen()` whether the deciding tap
 * was made. Steps that can end in a kill arm `diesAtOutcome_` just before that tap, because the
 * outcome may arrive while the tap is still running.
 */
#include "soak/desk.h"

#include "back_office/sample.h"
#include "core/localization/text.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/shift/domain/shift_repository.h"
#include "platform/preferences.h"
#include "runtime/service_locator.h"
#include "shared/navigation/routes.h"
#include "support/drawer_driver.h"
#include "support/fake_clock.h"
#include "support/fake_platform.h"
#include "support/shell_driver.h"
#include "support/ui.h"

#include <QLabel>
#include <QRegularExpression>

#include <csignal>

namespace vantrel::soak {
namespace {

using namespace test;

QString textIn(const Json& message, const char* key)
{
    return json::required<QString>(message, key);
}

shift::ShiftRepository& shifts()
{
    return sl.get<shift::ShiftRepository>();
}

bool isEnabled(const QString& path)
{
    // A widget that isn't there counts as disabled, so callers need only this one check before
    // they tap.
    const QWidget* widget = find(path);
    return widget && widget->isEnabled();
}

QString withoutMarks(QString text)
{
    // Invisible direction marks and isolates would make a notice differ from the plain text that
    // `screen()` compares it with.
    static const QRegularExpression marks{"[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]"};
    return text.remove(marks);
}

bool isOnPage(const QString& route)
{
    // Compares the last page name as a whole, not as a suffix, and is false when there are no
    // pages.
    return pageNames().endsWith(route);
}

} // namespace

Desk::Desk(FakeClock& clock, Machine& machine) : clock_(clock), machine_(machine)
{
    // Installed on the application, the filter sees the events of every widget, so a notice is
    // caught wherever it is created.
    qApp->installEventFilter(this);
}

Desk::~Desk()
{
    qApp->removeEventFilter(this);
}

void Desk::beforeSignIn()
{
    navigation::skipOnboarding();
}

bool Desk::performs(const QString& step) const
{
    // These names must match the keys of the map in `perform`. A name missing there yields a null
    // member pointer, so `perform` may be called only with a step accepted here.
    static const QStringList steps{"openOrder",    "refund",     "reprint",    "visitShifts", "openShift",
                                   "enterInShift", "closeShift", "readReport", "exportReport"};
    return steps.contains(step);
}

void Desk::perform(const QString& step, const Json& with)
{
    using Step = void (Desk::*)(const Json&);
    static const QMap<QString, Step> steps{
        {"openOrder", &Desk::openOrder},     {"refund", &Desk::refund},         {"reprint", &Desk::reprint},
        {"visitShifts", &Desk::visitShifts}, {"openShift", &Desk::openShift},   {"enterInShift", &Desk::enterInShift},
        {"closeShift", &Desk::closeShift},   {"readReport", &Desk::readReport}, {"exportReport", &Desk::exportReport},
    };
    toasts_.clear();
    tapped_ = false;
    diesAtOutcome_ = false;
    // A listener left from an earlier shift step would otherwise let a shift change kill the till
    // during a refund, which arms `diesAtOutcome_` for its notice alone.
    shiftChanges_.cancel();
    (this->*steps[step])(with);
}

bool Desk::eventFilter(QObject* watched, QEvent* event)
{
    // A notice may come and go within one move of the clock, so each is read as it shows.
    if (event->type() == QEvent::Show && watched->objectName() == "toast") {
        if (const auto* message = watched->findChild<QLabel*>("toastMessage"))
            toasts_.append(withoutMarks(message->text()));
        dieIfArmed();
    }
    // False lets the event go on to the notice itself, which still has to show.
    return false;
}

void Desk::dieIfArmed()
{
    // SIGKILL can't be caught: no destructor runs and no buffer is flushed, so only what had
    // already left the process survives.
    if (diesAtOutcome_)
        std::raise(SIGKILL);
}

// The order's details, reached from the history as a manager finds an order: by its number.

void Desk::openOrder(const Json& with)
{
    goHome();
    navigation::goTo("orders");
    waitFor("ordersScreen");
    awaitHistory();
    type("searchOrders", textIn(with, "number"));
    // The search waits for the typing to pause.
    clock_.advance(400ms);
    awaitHistory();
    const QString id = textIn(with, "id");
    if (!find("orderRows") || !listRowIds("orderRows").contains(id))
        return;
    // The row's first cell, away from its status menu.
    const QRect row = listRowArea("orderRows", id);
    // A row 56 pixels high is tapped at (24, 28).
    tapListRow("orderRows", id, QPoint{24, row.height() / 2});
    waitFor("orderDetailsScreen");
}

void Desk::refund(const Json& with)
{
    // Notices that show during this wait are still collected for the step, but can't kill the
    // till, since nothing is armed yet.
    waitOutNotices();
    if (!isEnabled("cancelOrder"))
        return;
    tap("cancelOrder");
    if (!find("dialogConfirm"))
        return;
    diesAtOutcome_ = with.at("dieAtOutcome");
    tapped_ = true;
    tap("dialogConfirm");
}

void Desk::reprint(const Json&)
{
    waitOutNotices();
    if (!find("orderDetailsScreen"))
        return;
    tap("printOrder");
    tapped_ = true;
    // With one printer of each role there is a choice; the manager's till has the receipt printer only.
    if (find("printerSelectSheet"))
        tap("printCashier");
}

// The local shifts, reached from the cash drawer's screen.

void Desk::visitShifts(const Json&)
{
    // An open dialog covers the list, so the page is then reached afresh through `goHome`.
    if (isOnPage(Routes::shifts) && !find("shiftDialog"))
        return;
    goHome();
    navigation::goTo("settings");
    tap("openDrawer");
    waitForPage(Routes::cashDrawer);
    tap("openShifts");
    waitForPage(Routes::shifts);
}

void Desk::openShift(const Json& with)
{
    waitOutNotices();
    if (find("shiftStartSheet"))
        tap("gateOpenShift");
    else if (find("openShift"))
        tap("openShift");
    else
        return;
    type("amount", textIn(with, "amount"));
    diesAtOutcome_ = with.at("dieAtOutcome");
    tapped_ = true;
    // The kill comes at whichever is first, the repository's change or a notice. Listening starts
    // after the typing, so only the submit can set it off.
    shiftChanges_ = shifts().onChanged().listen([this] { dieIfArmed(); });
    tap("submit");
}

/// A cash movement into or out of the till, or an expense.
void Desk::enterInShift(const Json& with)
{
    waitOutNotices();
    const QString kind = textIn(with, "kind");
    // The kind must be "in", "out" or "expense". With "out", the step taps `addCashOut`, then
    // `reasonBankDeposit`, and types the amount and the tag.
    const QString button = kind == "in" ? "addCashIn" : kind == "out" ? "addCashOut" : "addExpense";
    if (!shifts().activeShift() || !isEnabled(button))
        return;
    tap(button);
    waitFor("shiftDialog");
    if (kind == "expense")
        tap("category_supplies");
    else
        tap(kind == "in" ? "reasonFloatTopUp" : "reasonBankDeposit");
    type("amount", textIn(with, "amount"));
    type("notes", textIn(with, "tag"));
    diesAtOutcome_ = with.at("dieAtOutcome");
    tapped_ = true;
    shiftChanges_ = shifts().onChanged().listen([this] { dieIfArmed(); });
    tap("submit");
    waitUntilGone("shiftDialog");
}

void Desk::closeShift(const Json& with)
{
    waitOutNotices();
    if (!shifts().activeShift() || !isEnabled("closeShift"))
        return;
    tap("closeShift");
    // The button on the next page is also named `closeShift`; without this wait the second tap
    // could hit the first button again.
    waitForPage(Routes::closeShift);
    QMap<QString, int> pieces;
    for (const auto& [face, count] : with.at("pieces").items())
        pieces.insert(QString::fromStdString(face), count.get<int>());
    drawer::count(pieces);
    type("closingNotes", textIn(with, "notes"));
    tap("closeShift");
    diesAtOutcome_ = with.at("dieAtOutcome");
    tapped_ = true;
    shiftChanges_ = shifts().onChanged().listen([this] { dieIfArmed(); });
    tap("dialogConfirm");
    waitUntilGone("closeShiftSummary");
}

// The reports.

void Desk::readReport(const Json&)
{
    // When the page is already open it is kept, so a repeated step presses `tryAgain` instead of
    // loading the page anew.
    if (!isOnPage(Routes::reports)) {
        goHome();
        navigation::goTo("reports");
        waitForPage(Routes::reports);
    }
    // The report may take its time; the manager looks again.
    if (find("tryAgain"))
        tap("tryAgain");
}

void Desk::exportReport(const Json&)
{
    waitOutNotices();
    if (!find("report_financial") || !isEnabled("reportExport"))
        return;
    tapped_ = true;
    tap("reportExport");
}

void Desk::goHome()
{
    waitOutNotices();
    // Each turn closes one layer, dialogs and sheets before the page beneath. With `shiftDialog`
    // open on the shifts page, the first turn closes it and the next taps `back`. The bound of 8
    // stops a layer that won't close from looping forever; direct navigation then takes over.
    for (int page = 0; page < 8 && !isOnPage(Routes::pos); ++page) {
        if (find("dialogCancel"))
            tap("dialogCancel");
        else if (find("shiftStartSheet"))
            tap("gateClose");
        else if (find("shiftDialog"))
            tap("shiftDialog/close");
        else if (find("back"))
            tap("back");
        else
            break;
        settle();
    }
    if (!isOnPage(Routes::pos)) {
        navigation::goTo("pos");
        waitForPage(Routes::pos);
    }
}

void Desk::waitOutNotices()
{
    // Notices leave only as the fake clock moves, so waiting means advancing it.
    while (find("toast"))
        clock_.advance(1s);
}

void Desk::awaitHistory()
{
    waitUntil([] { return !sl.get<order_history::OrdersRepository>().history().isLoading; }, "the history");
    settle();
}

Json Desk::screen() const
{
    Json details = nullptr;
    if (find("orderDetailsScreen")) {
        // A cancel button that is shown but disabled gives `refundable` false and `busy` true.
        // With no such button, `busy` depends on the menu alone.
        const QWidget* cancel = find("cancelOrder");
        const QWidget* menu = find("orderActions");
        details = {{"refundable", cancel && cancel->isEnabled()},
                   {"busy", (cancel && !cancel->isEnabled()) || (menu && !menu->isEnabled())}};
    }
    Json shift = nullptr;
    // Read from the repository, not the widgets, so the shift is reported whatever page is open.
    if (const auto active = shifts().activeShift())
        shift = {{"id", active->id}, {"openingCash", active->openingCash}};
    QString report;
    if (find("report_financial"))
        report = "shown";
    else if (find("reportError"))
        report = "refused";
    // Notices are matched by their entire text. `opened` is a running count that no step resets,
    // so one export shows as a difference between two readings.
    return {{"now", clock_.unixMillis()},
            {"page", pageNames().value(pageNames().size() - 1)},
            {"details", details},
            {"tapped", tapped_},
            {"toasts", toasts_},
            {"ended",
             toasts_.contains(vantrel::tr("orderReturned")()) || toasts_.contains(vantrel::tr("orderCancelled")())},
            {"leftToTable", toasts_.contains(vantrel::tr("tableBillCancelOnTable")())},
            {"printed", toasts_.contains("Printed successfully")},
            {"printFailed", toasts_.contains("Print failed") || toasts_.contains("No printer connected")},
            {"shift", shift},
            {"onShifts", isOnPage(Routes::shifts)},
            {"report", report},
            {"opened", machine_.openedFiles.size()}};
}

} // namespace vantrel::soak
