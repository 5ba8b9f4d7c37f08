#pragma once

#include "runtime/log.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

/// `QString`, `QList` and `std::optional` (absent is null) can be written into a `Json` as they are.
template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
};

template <typename T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(ordered_json& json, const std::optional<T>& value)
    {
        json = value ? ordered_json(*value) : ordered_json();
    }
};

namespace vantrel {

/// Copy one with `=` or parentheses: braces make a list that holds it.
using Json = nlohmann::ordered_json;

/// Text that is not JSON, or a value of the wrong type; then the message names the key.
class JsonError : public Error {
public:
    using Error::Error;
};

/// Readers for JSON from outside. `T` is one of QString, bool, int, qint64 and double. A double is read from any
/// number, an integer from a whole number in its range.
namespace json {

/// Throws `JsonError`, also for nesting so deep that copying the value could overflow the stack.
Json parse(const QByteArray& utf8);
Json parse(const QString& text);
std::optional<Json> tryParse(const QByteArray& utf8);
std::optional<Json> tryParse(const QString& text);

/// Compact, keys in their order.
QByteArray toBytes(const Json& value);
QString encode(const Json& value);

// Lenient readers never throw.

/// Null when the key is absent or `object` is no object, so look-ups can be chained.
const Json& at(const Json& object, std::string_view key);
/// The first of these keys whose value is not null.
const Json& firstOf(const Json& object, std::initializer_list<std::string_view> keys);
/// The elements of a list; none for any other value.
const Json::array_t& elements(const Json& value);
/// Nothing when the value has another type.
template <typename T>
std::optional<T> as(const Json& value);
/// A number cut toward zero and held within the range of its type.
std::optional<qint64> truncated(const Json& value);
/// A text as it is, any other value as its JSON, nothing for null.
std::optional<QString> textOf(const Json& value);

// Strict readers throw `JsonError` for a value of the wrong type. Null counts as absent.

[[noreturn]] void throwWrongType(std::string_view key, const Json& value);

/// `value` must be a `T`; `name` is for the message.
template <typename T>
T expect(const Json& value, std::string_view name)
{
    if (auto typed = as<T>(value))
        return *std::move(typed);
    throwWrongType(name, value);
}

const Json& expectObject(const Json& value, std::string_view name);
const Json::array_t& expectList(const Json& value, std::string_view name);

template <typename T>
T required(const Json& object, std::string_view key)
{
    return expect<T>(at(object, key), key);
}

template <typename T>
std::optional<T> optional(const Json& object, std::string_view key)
{
    const Json& value = at(object, key);
    return value.is_null() ? std::nullopt : std::optional<T>{expect<T>(value, key)};
}

template <typename T>
T valueOr(const Json& object, std::string_view key, std::type_identity_t<T> whenAbsent = {})
{
    return optional<T>(object, key).value_or(std::move(whenAbsent));
}

/// Any number, cut toward zero.
std::optional<qint64> optionalTruncated(const Json& object, std::string_view key);
/// A null pointer when absent.
const Json* optionalObject(const Json& object, std::string_view key);
/// Empty when absent.
const Json::array_t& list(const Json& object, std::string_view key);

/// Each element of the list under `key`, which must be an object, through `read`.
template <typename Read>
auto objects(const Json& object, std::string_view key, Read read)
{
    QList<std::invoke_result_t<Read, const Json&>> records;
    for (const Json& element : list(object, key))
        records.append(read(expectObject(element, key)));
    return records;
}

/// A JSON list of `write(element)`; `write` may be a member such as `&Model::toJson`.
template <typename Range, typename Write>
Json listOf(const Range& range, Write write)
{
    Json written = Json::array();
    for (const auto& element : range)
        written.push_back(std::invoke(write, element));
    return written;
}

} // namespace json
} // namespace vantrel
