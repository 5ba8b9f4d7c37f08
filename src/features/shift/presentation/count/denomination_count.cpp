/*
 * Adds up a cash count and turns it into the JSON that is stored with it.
 */
#include "features/shift/presentation/count/denomination_count.h"

namespace vantrel::shift {

double DenominationCountResult::total() const
{
    double sum = 0;
    // Pairs the two arrays by position: two pieces of 50 and one of 0.25 give 100.25.
    for (std::size_t i = 0; i < denominations.size(); ++i)
        sum += denominations[i].value * static_cast<double>(breakdown[i]);
    return sum;
}

Json DenominationCountResult::toJson() const
{
    Json written{{"total", total()}, {"breakdown", Json::object()}};
    // Pieces with a count of 0 are written too, so the breakdown always has every key.
    for (std::size_t i = 0; i < denominations.size(); ++i)
        written["breakdown"][denominations[i].key] = breakdown[i];
    if (discrepancy)
        written["discrepancy"] = *discrepancy;
    return written;
}

} // namespace vantrel::shift
