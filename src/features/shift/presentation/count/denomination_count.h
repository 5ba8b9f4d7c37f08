/*
 * Defines the pieces of money that can be counted and the result of a count. One constant table
 * fixes their order, and a result stores only the numbers of pieces, matched to the table by
 * position.
 */
#pragma once

#include "runtime/json.h"

#include <array>

namespace vantrel::shift {

struct Denomination {
    double value;
    /// The face value as the stored count names it.
    const char* key;

    // The piece of 1 is not below 1, so it is grouped with the banknotes.
    bool isCoin() const { return value < 1; }
};

// Keep the banknotes before the coins: the count dialog starts a new heading wherever the kind
// changes. Moving an entry also changes what each position of a breakdown means, while the stored
// JSON goes by key.
inline constexpr std::array<Denomination, 13> denominations{{{500, "500.0"},
                                                             {200, "200.0"},
                                                             {100, "100.0"},
                                                             {50, "50.0"},
                                                             {20, "20.0"},
                                                             {10, "10.0"},
                                                             {5, "5.0"},
                                                             {1, "1.0"},
                                                             {0.5, "0.5"},
                                                             {0.25, "0.25"},
                                                             {0.1, "0.1"},
                                                             {0.05, "0.05"},
                                                             {0.01, "0.01"}}};

struct DenominationCountResult {
    /// In the order of `denominations`.
    std::array<qint64, denominations.size()> breakdown{};
    /// Counted minus expected.
    std::optional<double> discrepancy;

    /// Not rounded.
    double total() const;
    Json toJson() const;
    // Compares the discrepancy too, so two equal breakdowns differ when only one of them has it.
    bool operator==(const DenominationCountResult&) const = default;
};

} // namespace vantrel::shift
