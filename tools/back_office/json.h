#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <string>

namespace vantrel::back_office {

using Json = nlohmann::ordered_json;

/// The value under `key`, or null when there is none or `object` is not an object.
inline const Json& field(const Json& object, const char* key)
{
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

inline std::string textAt(const Json& object, const char* key, const std::string& fallback = {})
{
    const Json& value = field(object, key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

inline double numberAt(const Json& object, const char* key, double fallback = 0)
{
    const Json& value = field(object, key);
    return value.is_number() ? value.get<double>() : fallback;
}

inline bool flagAt(const Json& object, const char* key)
{
    const Json& value = field(object, key);
    return value.is_boolean() && value.get<bool>();
}

/// Sums are worked out in whole halalas and become riyals only on the wire.
using Halalas = std::int64_t;

inline Halalas halalas(double amount)
{
    return std::llround(amount * 100);
}

inline Halalas halalasAt(const Json& object, const char* key)
{
    return halalas(numberAt(object, key));
}

inline double riyals(Halalas amount)
{
    return static_cast<double>(amount) / 100;
}

} // namespace vantrel::back_office
