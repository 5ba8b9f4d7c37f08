/*
 * Makes the damaged documents that the tests feed to the till. A walk over a good document
 * collects one place for each kind of key, and each place is then removed or given values of a
 * wrong type or size. Unreadable texts are made from the bytes instead, because a Json value
 * cannot hold them. forEach hands the results to a test one by one, under their names.
 */
#include "bad_input/mutations.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace vantrel::test {
namespace {

using Pointer = Json::json_pointer;
using Kinds = std::set<std::string>;

/// Deep, yet accepted by the parser, so that it reaches the readers.
constexpr int acceptedDepth = 100;
// Used only for text. A Json value is never built this deep.
constexpr int endlessDepth = 100'000;
constexpr std::size_t shortList = 3;
/// The largest that readers of whole numbers still take: beyond it, it would round to 2^63.
constexpr qint64 largestWhole = std::numeric_limits<qint64>::max() - 1023;

// A depth of 2 gives [[]].
QByteArray nestedLists(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

/// Adds the places in `value` whose kind, the path without its indexes, is not yet in `seen`.
void findNewPlaces(const Json& value, const Pointer& place, const std::string& kind, Kinds& seen,
                   std::vector<Pointer>& places)
{
    // Children are visited even if the kind is known, since a later element may have a key that
    // the first lacks. For [{"a":1},{"a":2,"b":3}] the places are the root, /0, /0/a and /1/b.
    if (seen.insert(kind).second)
        places.push_back(place);
    if (!value.is_structured())
        return;
    for (const auto& child : value.items()) {
        const std::string childKind = kind + "/" + (value.is_array() ? "*" : child.key());
        findNewPlaces(child.value(), place / child.key(), childKind, seen, places);
    }
}

Json shortened(const Json& value, const std::string& kind, Kinds& seen)
{
    seen.insert(kind);
    if (!value.is_structured())
        return value;
    Json kept = value.is_array() ? Json::array() : Json::object();
    for (const auto& child : value.items()) {
        if (value.is_object()) {
            kept[child.key()] = shortened(child.value(), kind + "/" + child.key(), seen);
            continue;
        }
        const std::size_t kindsBefore = seen.size();
        Json element = shortened(child.value(), kind + "/*", seen);
        // A list of up to three elements stays whole. A longer one keeps its first element and
        // those that add a kind: of three {"a":1} and then {"a":1,"b":2}, the first and the fourth
        // remain.
        if (value.size() <= shortList || kept.empty() || seen.size() > kindsBefore)
            kept.push_back(std::move(element));
    }
    return kept;
}

// Numbers get a text and four extremes, a list becomes an object, a text becomes a deep list, and
// anything else becomes a huge number. A text is therefore never replaced by another text, which
// tests can rely on to tell whether it was touched.
std::vector<Json> wrongValuesFor(const Json& good)
{
    static const Json nested = json::parse(nestedLists(acceptedDepth));
    if (good.is_number()) {
        return {Json("NaN"), Json(std::numeric_limits<int>::max()), Json(largestWhole), Json(-largestWhole),
                Json(1e308)};
    }
    if (good.is_array())
        return {Json{{"0", nested}}};
    return {good.is_string() ? nested : Json(1e308)};
}

// Works on its own copy. The place must not be the root, which has no last part to remove.
Json without(Json document, const Pointer& place)
{
    Json& parent = document[place.parent_pointer()];
    // In a list the last part of the path is a decimal index, and the elements after it move up.
    if (parent.is_array())
        parent.erase(std::stoul(place.back()));
    else
        parent.erase(place.back());
    return document;
}

std::vector<Pointer> placesIn(const Json& document)
{
    Kinds seen;
    std::vector<Pointer> places;
    findNewPlaces(document, Pointer{}, "", seen, places);
    return places;
}

Mutation with(Json document, const Pointer& place, const Json& value)
{
    document[place] = value;
    // The value is cut to 24 characters, or the brackets of a deep list would swamp the name.
    return {place.to_string() + " = " + value.dump().substr(0, 24), json::toBytes(document)};
}

} // namespace

std::vector<Mutation> keyMutations(const Json& good)
{
    std::vector<Mutation> mutations;
    for (const Pointer& place : placesIn(good)) {
        // The root can be replaced but not removed. {"total":5} gives 7 mutations: one for the
        // root, and for the total one without it and five wrong values.
        if (!place.empty())
            mutations.push_back({place.to_string() + " missing", json::toBytes(without(good, place))});
        for (const Json& wrong : wrongValuesFor(good[place]))
            mutations.push_back(with(good, place, wrong));
    }
    return mutations;
}

std::vector<Mutation> hugeNumbers(const Json& good)
{
    std::vector<Mutation> mutations;
    for (const Pointer& place : placesIn(good)) {
        if (!good[place].is_number())
            continue;
        mutations.push_back(with(good, place, largestWhole));
        mutations.push_back(with(good, place, 1e308));
    }
    return mutations;
}

std::vector<Mutation> unreadableForms(const Json& good)
{
    const QByteArray bytes = json::toBytes(good);
    return {
        {"cut short", bytes.left(bytes.size() / 2) + '"' + '{'},
        {"nested without end", nestedLists(endlessDepth)},
        {"broken UTF-8", "\xC3\x28\xFF" + QByteArray{bytes}.replace("\":\"", "\":\"\xE2\x82")},
        {"half a surrogate pair", R"({"name":"\ud800"})"},
        {"a number beyond every range", R"({"total":1e999})"},
    };
}

std::vector<Mutation> allMutations(const Json& good)
{
    std::vector<Mutation> mutations = unreadableForms(good);
    std::ranges::move(keyMutations(good), std::back_inserter(mutations));
    return mutations;
}

Json shortened(const Json& document)
{
    Kinds seen;
    return shortened(document, "", seen);
}

void forEach(const std::vector<Mutation>& mutations, const std::function<void(const QByteArray&)>& read)
{
    for (const Mutation& mutation : mutations) {
        // Looks at the whole test, so after a failure the calls for later documents return at once
        // too.
        if (testing::Test::HasFailure())
            return;
        SCOPED_TRACE(mutation.name);
        // A sanitizer's report ends the program, and with it the trace.
        debugPrint("Bad input: " + QString::fromStdString(mutation.name));
        // An exception that escapes the reader becomes a failure under the mutation's name, and
        // the loop then ends.
        EXPECT_NO_THROW(read(mutation.bytes));
    }
}

} // namespace vantrel::test
