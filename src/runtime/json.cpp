/*
 * Reads and writes JSON in layers: `tryParse` bounds the nesting before the parser runs, `at`
 * finds members, `as` checks types, and the strict readers turn a wrong type into `JsonError`.
 * Absent members come back as the shared `null` and absent lists as `noElements`, so look-ups need
 * no special case. Returned references point into the caller's value or at these constants, so
 * that value must outlive them.
 */
#include "runtime/json.h"

#include <cmath>
#include <limits>

namespace vantrel::json {
namespace {

constexpr int deepestNesting = 128;
// Exact as a double, unlike the largest `qint64`, which would round up to this very number.
constexpr double twoToThe63 = 9223372036854775808.0;

const Json null;
const Json::array_t noElements;

// Counts open brackets without checking the syntax, which is left to the parser: 128 levels pass,
// the 129th is refused. Brackets inside strings do not count, and the character after a backslash
// is skipped there, so an escaped quote does not end the string.
bool nestsTooDeep(const QByteArray& utf8)
{
    int depth = 0;
    bool inText = false;
    for (const char *at = utf8.constData(), *end = at + utf8.size(); at < end; ++at) {
        if (*at == '"')
            inText = !inText;
        else if (inText)
            at += *at == '\\';
        else if ((*at == '[' || *at == '{') && ++depth > deepestNesting)
            return true;
        else if (*at == ']' || *at == '}')
            --depth;
    }
    return false;
}

} // namespace

std::optional<Json> tryParse(const QByteArray& utf8)
{
    if (nestsTooDeep(utf8))
        return std::nullopt;
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    Json value = Json::parse(utf8.constData(), utf8.constData() + utf8.size(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return std::optional<Json>{std::in_place, std::move(value)};
}

std::optional<Json> tryParse(const QString& text)
{
    return tryParse(text.toUtf8());
}

Json parse(const QByteArray& utf8)
{
    auto value = tryParse(utf8);
    if (!value)
        throw JsonError("Not valid JSON");
    return *std::move(value);
}

Json parse(const QString& text)
{
    return parse(text.toUtf8());
}

QByteArray toBytes(const Json& value)
{
    // Invalid UTF-8 in a string is written as the replacement character; the default handler would
    // throw.
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString encode(const Json& value)
{
    return QString::fromUtf8(toBytes(value));
}

const Json& at(const Json& object, std::string_view key)
{
    if (object.is_object()) {
        // Ordered objects keep their members in a list, so this is a linear search.
        for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
            if (name == key)
                return value;
        }
    }
    return null;
}

const Json& firstOf(const Json& object, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (const Json& value = at(object, key); !value.is_null())
            return value;
    }
    return null;
}

const Json::array_t& elements(const Json& value)
{
    return value.is_array() ? value.get_ref<const Json::array_t&>() : noElements;
}

template <>
std::optional<QString> as(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get_ref<const std::string&>());
}

template <>
std::optional<bool> as(const Json& value)
{
    return value.is_boolean() ? std::optional{value.get<bool>()} : std::nullopt;
}

template <>
std::optional<double> as(const Json& value)
{
    return value.is_number() ? std::optional{value.get<double>()} : std::nullopt;
}

template <>
std::optional<qint64> as(const Json& value)
{
    const auto number = as<double>(value);
    // NaN fails the comparison and infinity the range test. 3.0 gives 3, 3.5 gives nothing.
    if (!number || *number != std::trunc(*number) || std::abs(*number) >= twoToThe63)
        return std::nullopt;
    // Read from the stored number rather than the double, so that integers above 2^53 keep every
    // digit.
    return value.get<qint64>();
}

template <>
std::optional<int> as(const Json& value)
{
    const auto whole = as<qint64>(value);
    // Checked before narrowing: 2147483648 gives nothing instead of wrapping.
    return whole && std::in_range<int>(*whole) ? std::optional{static_cast<int>(*whole)} : std::nullopt;
}

std::optional<qint64> truncated(const Json& value)
{
    const auto number = as<double>(value);
    if (!number || std::isnan(*number))
        return std::nullopt;
    // Converting a double outside the range is undefined, so it is held at the limit: 1e300 gives
    // the largest `qint64`, while -2.7 goes on to become -2.
    if (std::abs(*number) >= twoToThe63)
        return *number > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return value.get<qint64>();
}

std::optional<QString> textOf(const Json& value)
{
    if (value.is_null())
        return std::nullopt;
    // A string comes back without quotes or escapes; `true` or a list comes back as its JSON text.
    return value.is_string() ? as<QString>(value) : encode(value);
}

void throwWrongType(std::string_view key, const Json& value)
{
    throw JsonError(QString{"Unexpected %1 for \"%2\""}.arg(value.type_name(), QString::fromUtf8(key)));
}

const Json& expectObject(const Json& value, std::string_view name)
{
    if (!value.is_object())
        throwWrongType(name, value);
    return value;
}

const Json::array_t& expectList(const Json& value, std::string_view name)
{
    if (!value.is_array())
        throwWrongType(name, value);
    return elements(value);
}

std::optional<qint64> optionalTruncated(const Json& object, std::string_view key)
{
    const Json& value = at(object, key);
    // Null passes this check and becomes nothing in `truncated`, so only a present value of
    // another type throws.
    if (!value.is_null() && !value.is_number())
        throwWrongType(key, value);
    return truncated(value);
}

const Json* optionalObject(const Json& object, std::string_view key)
{
    const Json& value = at(object, key);
    return value.is_null() ? nullptr : &expectObject(value, key);
}

const Json::array_t& list(const Json& object, std::string_view key)
{
    const Json& value = at(object, key);
    return value.is_null() ? noElements : expectList(value, key);
}

} // namespace vantrel::json
