/*
 * Builds, on first use, one shared list of named faults for writing requests, several kinds both
 * with and without a commit.
 */
#include "soak/troubles.h"

namespace vantrel::soak {

const QList<Trouble>& writeTroubles()
{
    using back_office::Fault;
    // Names repeat: 5xx covers 500 and 503, so a tally by name merges them.
    static const QList<Trouble> troubles{
        {"refusal", Fault::error(422)},   {"5xx", Fault::error(500)},
        {"5xx", Fault::error(503)},       {"5xx after commit", Fault::error(504).afterCommit()},
        {"garbage", Fault::garbage(502)}, {"garbage after commit", Fault::garbage().afterCommit()},
        {"hang", Fault::hang()},          {"hang after commit", Fault::commitThenHang()},
        {"drop", Fault::close()},         {"drop after commit", Fault::commitThenDrop()},
    };
    return troubles;
}

} // namespace vantrel::soak
