/*
 * Runs the benchmark groups, each in a child process. Started normally, the program walks the
 * registered groups in name order, relaunches its own executable for every name that matches the
 * optional pattern, and waits for it. Started with --group and a name, it calls that one function
 * and exits. The remaining functions are what groups use to time work, reduce samples to one
 * figure and print it beside its target.
 */
#include "bench.h"

#include "runtime/decimal.h"
#include "runtime/log.h"
#include "runtime/service_locator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace vantrel::bench {
namespace {

// The map is built on the first call, so addGroup can be called while other static objects are
// still being initialised.
std::map<QString, void (*)()>& groups()
{
    static std::map<QString, void (*)()> all;
    return all;
}

struct MeanReporter : benchmark::BenchmarkReporter {
    double mean = 0;

    bool ReportContext(const Context&) override { return true; }
    // The adjusted time is per iteration in the benchmark's own unit, which meanMilliseconds sets
    // to milliseconds.
    void ReportRuns(const std::vector<Run>& runs) override { mean = runs.front().GetAdjustedRealTime(); }
};

} // namespace

void report(const QString& name, double value, const QString& unit, double target)
{
    std::printf("%-26s %10s %-5s %g\n", qPrintable(name), qPrintable(toFixed(value)), qPrintable(unit), target);
    std::fflush(stdout);
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double meanMilliseconds(const std::function<void()>& work)
{
    const auto repeat = [&](benchmark::State& state) {
        for ([[maybe_unused]] auto round : state)
            work();
    };
    benchmark::RegisterBenchmark("work", repeat)->Unit(benchmark::kMillisecond)->UseRealTime();
    MeanReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Without this the next call would run this benchmark again, through a reference to work that
    // has since ended.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.mean;
}

// Takes the nearest rank without interpolating: 7 samples at 0.5 give rank 4, the fourth smallest,
// and 300 at 0.99 give the 297th. An empty list makes at() throw.
double percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples.at(std::max<std::size_t>(rank, 1) - 1);
}

void leaveAlone(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
// Delivers posted events without entering an event loop, so timers and sockets stay out of a
// measurement.
void drainPostedEvents()
{
    for (int pass = 0; pass < 6; ++pass)
        QCoreApplication::sendPostedEvents();
}

// Returns false for a name already taken and keeps the first function.
bool addGroup(const char* name, void (*run)())
{
    return groups().emplace(name, run).second;
}

} // namespace vantrel::bench

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    // Must precede the QApplication, which picks its platform plugin as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LOCALAPPDATA", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    const QApplication application{argc, argv};

    const QStringList arguments = QApplication::arguments();
    // A group is run in a process of its own, so that the memory and caches that one leaves do not count for the next.
    if (arguments.value(1) == "--group") {
        vantrel::bench::groups().at(arguments.value(2))();
        vantrel::sl.reset();
        return EXIT_SUCCESS;
    }
    // Without an argument the pattern is empty and matches every name. Matching is unanchored, so
    // part of a name is enough.
    const QRegularExpression wanted{arguments.value(1)};
    int failures = 0;
    for (const auto& [name, run] : vantrel::bench::groups()) {
        if (!wanted.match(name).hasMatch())
            continue;
        QProcess group;
        group.setProcessChannelMode(QProcess::ForwardedChannels);
        group.start(QApplication::applicationFilePath(), {"--group", name});
        group.waitForFinished(-1);
        // A group that crashes or exits with an error is counted, and the rest still run.
        if (group.exitStatus() != QProcess::NormalExit || group.exitCode() != EXIT_SUCCESS) {
            std::fprintf(stderr, "The group %s failed\n", qPrintable(name));
            ++failures;
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
