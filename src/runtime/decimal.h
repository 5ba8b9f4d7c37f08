#pragma once

#include <QString>

namespace vantrel {

/// ASCII digits, "." and exactly `decimals` of them after it. An exact half rounds away from zero (0.125 gives
/// "0.13"), and what rounds to nothing has no sign.
QString toFixed(double value, int decimals = 2);

} // namespace vantrel
