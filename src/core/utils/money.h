#pragma once

namespace vantrel {

/// The amount rounded to two decimals: the one rounding used before money is compared, shown, printed or sent.
double toHalala(double amount);

class TaxConfig {
public:
    /// Prices include 15 % VAT. Neither result is rounded.
    static double netOf(double amount) { return amount / 1.15; }
    static double vatOf(double amount) { return amount - netOf(amount); }
};

} // namespace vantrel
