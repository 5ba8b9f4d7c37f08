#include "core/utils/money.h"

#include "runtime/decimal.h"

#include <cmath>

namespace vantrel {

double toHalala(double amount)
{
    // Through text, because multiplying by 100 would move 2.675 onto the tie that it lies just below.
    return std::isfinite(amount) ? toFixed(amount).toDouble() : amount;
}

} // namespace vantrel
