/*
 * Decides whether the typed amounts cover a total, and works out the other part of a split payment
 * and the suggested cash amounts. The sums are doubles, so comparisons leave room for rounding
 * noise.
 */
#include "features/checkout/presentation/dialog/tender.h"

#include "core/utils/delivery_apps.h"
#include "core/utils/money.h"

#include <algorithm>
#include <cmath>

namespace vantrel::checkout {
namespace {

constexpr double tolerance = 0.000001;
constexpr qsizetype mostQuickAmounts = 4;

} // namespace

bool Tender::isInsufficient(const QString& method, double total) const
{
    // Without the tolerance, 0.1 + 0.2 could fail to cover a due of 0.3.
    const double due = toHalala(total) - tolerance;
    if (method == "cash")
        return !cashText.isEmpty() && cash() < due;
    if (method == "cash-card")
        return cash() + card() < due;
    return method == DeliveryApps::method;
}

bool Tender::fallsShort(const QString& method, double total) const
{
    return isInsufficient(method, total) && !(cashText.isEmpty() && cardText.isEmpty());
}

double restOf(double total, double paid)
{
    // An overpaid first half leaves 0, not a negative rest.
    return toHalala(std::max(toHalala(total) - paid, 0.0));
}

QList<double> quickCashAmounts(double total)
{
    QList<double> amounts;
    if (total <= 0)
        return amounts;
    for (const double step : {10, 50, 100, 500, 1000}) {
        // A total of 130 gives 130, 150, 200, 500 and 1000; 130 is not above the total, so the
        // other four remain.
        const double candidate = std::ceil(total / step) * step;
        if (candidate > total + tolerance && !amounts.contains(candidate) && amounts.size() < mostQuickAmounts)
            amounts.append(candidate);
    }
    return amounts;
}

} // namespace vantrel::checkout
