#pragma once

#include "runtime/json.h"

namespace vantrel {

/// Amounts and counts that the server sends as numbers or as formatted text such as "1,234.50". Never fails.
class JsonNumber {
public:
    /// A comma is always a grouping mark, so "1.234,5" is unreadable.
    static std::optional<double> money(const Json& value);
    static double moneyOrZero(const Json& value);
    /// Cut toward zero.
    static std::optional<qint64> count(const Json& value);
    static qint64 countOrZero(const Json& value);
};

} // namespace vantrel
