#pragma once

#include "runtime/json.h"

/// The lenient readers and the amount test that order and table records share. None of them throws.
namespace vantrel::orders {

/// A number, or a text that holds one.
std::optional<double> asNumber(const Json& value);
/// `asNumber`, else 0.
double asMoney(const Json& value);
/// Less than half a halala apart.
bool isSameAmount(double one, double other);
/// The text of whatever stands under `key`.
std::optional<QString> textAt(const Json& object, std::string_view key);
/// The value's text trimmed; nothing when that is empty.
std::optional<QString> nonEmpty(const Json& value);

} // namespace vantrel::orders
