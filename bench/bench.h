#pragma once

#include "resident_memory.h"

#include <QString>

#include <chrono>

#include <functional>
#include <vector>

namespace vantrel::bench {

/// Prints one row: `name value unit target`. The target is an upper bound.
void report(const QString& name, double value, const QString& unit, double target);

/// The wall time of one call.
double millisecondsOf(const std::function<void()>& work);

/// The mean wall time of a call that can be repeated at will, as Google Benchmark measures it.
double meanMilliseconds(const std::function<void()>& work);

/// `fraction` 0.5 gives the median.
double percentile(std::vector<double> samples, double fraction);

/// Runs the event loop for `time` of the wall clock, touching nothing: what the program does when no one is at it.
void leaveAlone(std::chrono::milliseconds time);
/// The state holders' turn, then the layouts' and the paint that each of those asks for. It waits for no worker.
void drainPostedEvents();

bool addGroup(const char* name, void (*run)());

} // namespace vantrel::bench

/// A group of rows; `scripts/bench NAME` runs only the groups whose name matches.
#define VANTREL_BENCH(name)                                                                                            \
    static void name##Bench();                                                                                         \
    [[maybe_unused]] static const bool name##Added = ::vantrel::bench::addGroup(#name, name##Bench);                   \
    static void name##Bench()
