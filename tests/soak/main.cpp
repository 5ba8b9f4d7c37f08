/*
 * Runs one soak day from the command line and turns its result into the exit code. After the Qt
 * setup, main either serves a counter or reads the seed and the number of sales; survivesTheDay
 * then plays the day, audits the till and the manager into one Findings, and prints breaches and
 * totals. An exception counts as a breach too, so success means that the day ended and the list
 * stayed empty.
 */
#include "soak/audit.h"
#include "soak/cashier.h"
#include "soak/counter.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>

#include <iostream>

using namespace vantrel::soak;

namespace {

void print(const QString& line)
{
    std::cout << line.toStdString() << '\n';
}

void printCounts(quint32 seed, const Diary& diary, const Findings& findings)
{
    for (const auto& [what, times] : diary.counts.asKeyValueRange())
        print(QString{"%1 %2"}.arg(times, 6).arg(what));
    print(QString{"%1 queued sales held for review as booked otherwise"}.arg(findings.heldAsBookedOtherwise, 6));
    // Each arg() fills the lowest marker still left, so these calls must keep the order of the
    // numbers in the text.
    print(QString{
        "seed %1: %2 carts, %3 shown as sold, %4 on the server, %5 queued, %6 parked, %7 drawer movements, "
        "%8 table visits, %9 rounds on the server, %10 bills paid, %11 online orders of %12 accepted, %13 positions "
        "reported, %14 orders refunded or cancelled, %15 pages printed for the manager, %16 local shifts closed, %17 "
        "reports exported, %18 breaches"}
              .arg(seed)
              .arg(diary.carts.size())
              .arg(std::ranges::count_if(diary.carts, &Cart::shownAsSold))
              .arg(findings.ordersOnServer)
              .arg(findings.rowsInQueue)
              .arg(diary.parked.size())
              .arg(diary.movements.size())
              .arg(diary.visits.size())
              .arg(findings.roundsOnServer)
              .arg(findings.billsPaid)
              .arg(findings.onlineAccepted)
              .arg(diary.online.size())
              .arg(findings.locationReports)
              .arg(findings.ordersEnded)
              .arg(findings.managerPages)
              .arg(findings.shiftsClosed)
              .arg(diary.manager.exportsOpened)
              .arg(findings.breaches.size()));
}

bool survivesTheDay(quint32 seed, int sales)
{
    // Declared before the cashier and so destroyed after it: the files stay until nothing of the
    // cashier uses them.
    QTemporaryDir folder;
    Cashier cashier{seed, folder.path()};
    Findings findings;
    try {
        cashier.work(sales);
        findings = audit(cashier.diary(), cashier.office(), cashier.kitchenPrinter(), cashier.chefsPrinter(),
                         cashier.countersKitchen(), folder.filePath("data"));
        auditTheManager(cashier.diary(), cashier.office(), cashier.managersPrinter(), folder.filePath("manager"),
                        findings);
    } catch (const std::exception& error) {
        // An exception skips whatever was left of the day and its audits, but the totals are still
        // printed and the run fails.
        findings.breaches.append(QString{"The day could not be finished: "} + error.what());
    }

    for (const QString& breach : std::as_const(findings.breaches))
        print("BREACH: " + breach);
    if (!findings.breaches.isEmpty()) {
        folder.setAutoRemove(false);
        print("The till's files and its log are kept in " + folder.path());
    }
    printCounts(seed, cashier.diary(), findings);
    return findings.breaches.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir runtime;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // Qt chooses its platform while the application is constructed, so the environment has to be
    // ready before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application{argc, argv};
    // Looked at before the parser, which does not know this option and would end the process over
    // it.
    if (const QStringList arguments = QApplication::arguments(); arguments.value(1) == "--counter")
        serveCounter(arguments.value(2), arguments.value(3));

    QCommandLineParser parser;
    parser.setApplicationDescription("Plays a bad day at the till and audits the books.");
    parser.addHelpOption();
    parser.addOptions(
        {{"seed", "Decides what happens.", "N", "1"}, {"sales", "How many carts are rung up.", "N", "100"}});
    parser.process(application);
    return survivesTheDay(parser.value("seed").toUInt(), parser.value("sales").toInt()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
