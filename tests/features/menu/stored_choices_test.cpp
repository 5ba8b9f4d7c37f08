/*
 * Compares two readers of the option and addon texts kept in the cache: the quick one, and the
 * tree reader that parses to JSON first. The quick reader may give up on a text by returning none,
 * but an answer it does give must equal the tree reader's. For the form the cache itself writes,
 * it has to give an answer.
 */
#include "features/menu/data/stored_choices.h"
#include "features/menu/domain/category_model.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace vantrel::menu {
namespace {

/// What the tree reader makes of a stored text, or none where it refuses it.
template <typename List>
std::optional<List> treeRead(const QByteArray& stored, List (*decode)(const Json::array_t&))
{
    // A text that does not parse, is no list or holds a mistyped value ends as none; an exception
    // of another type would still fail the test.
    try {
        return decode(json::expectList(json::parse(stored), "stored"));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

TEST(StoredChoices, TheCachesOwnFormIsReadAsTheTreeReadsIt)
{
    // The samples cover defaults left in place, an empty name, zero and negative numbers, and a
    // name with quotes, a line break, a backslash and a character beyond the 16-bit range, which
    // must survive escaping.
    const QList<OptionGroupEntity> groups = {
        {.nameAR = "الحجم",
         .nameEN = "Size",
         .limit = 2,
         .options = {{.nameEN = "Large", .price = 2.5}, {.quantity = 3}}},
        {.nameEN = "Milk \"fresh\"\n\\ 🥛"},
        {.limit = 0, .options = {{.nameAR = "", .price = -1, .quantity = 0}}},
    };
    const QList<MenuChoice> addons = {{.nameAR = "جبن", .nameEN = "Cheese", .price = 4, .quantity = 1.5}, {}};

    const QByteArray storedGroups = json::toBytes(optionGroupsToJson(groups));
    const QByteArray storedAddons = json::toBytes(choicesToJson(addons));
    // Compared with the source values first, so that two readers agreeing on a wrong result, or
    // both giving none, would not pass.
    EXPECT_EQ(quickOptionGroups(storedGroups), groups);
    EXPECT_EQ(quickOptionGroups(storedGroups), treeRead(storedGroups, optionGroupsFromJson));
    EXPECT_EQ(quickChoices(storedAddons), addons);
    // An empty list is an answer and must not be confused with none.
    EXPECT_EQ(quickOptionGroups("[]"), QList<OptionGroupEntity>{});
    EXPECT_EQ(quickChoices("[]"), QList<MenuChoice>{});
}

TEST(StoredChoices, AnyOtherTextGetsWhatTheTreeReaderMakesOfIt)
{
    // Each text is either read exactly as the tree reader reads it or left to that reader.
    const char* groupTexts[] = {
        R"([{"nameAR": null, "limit": null, "options": null, "required": "yes", "extra": 5}])",
        R"([{"limit": 3000000000}, {"limit": -2}, {"limit": 18446744073709551615}])",
        R"([{"limit": 2.0}])",
        R"([{"limit": true}])",
        R"([{"nameEN": 5}])",
        R"([{"nameEN": "a", "nameEN": "b"}])",
        R"([{"nameEN": "a", "options": [{"nameEN": "b"}], "nameEN": null}])",
        R"([{"options": [{"price": 1}, {"price": 2, "price": 3}]}])",
        R"([{"options": [{"price": 1, "nameEN": "x"}, {"nameEN": "y"}], "nameEN": "after"}])",
        R"([{"options": [{"price": "1"}]}])",
        R"([{"options": [{"quantity": "2.5"}, {"quantity": "many"}, {"quantity": true}, {"quantity": {}}]}])",
        R"([{"options": [1]}])",
        R"([{"options": {}}])",
        R"([{"extra": {"nested": [1]}}])",
        R"([{"required": [true]}])",
        R"([1])",
        R"([[]])",
        R"({})",
        R"("text")",
        R"([{"nameEN": "\ud83e\udd5b"}] )",
        R"([{"nameEN": "open)",
        R"([{}] [])",
        "",
    };
    for (const char* text : groupTexts) {
        const QByteArray stored{text};
        const auto tree = treeRead(stored, optionGroupsFromJson);
        // None from the quick reader passes for any text here. If it answers where the tree reader
        // refused, the comparison fails, because a value never equals none.
        if (const auto quick = quickOptionGroups(stored))
            EXPECT_EQ(quick, tree) << text;
    }

    // 18446744073709551615 is the largest unsigned 64-bit integer and does not fit a signed one,
    // and -1e400 is beyond the range of a double. Both are places where two number parsers could
    // part ways.
    const char* addonTexts[] = {
        R"([{"nameAR": "a", "price": 18446744073709551615, "quantity": -1e400}, {"price": null}])",
        R"([{"options": []}])",
        R"([{"price": false}])",
        R"([{"quantity": 1, "quantity": 2}])",
    };
    for (const char* text : addonTexts) {
        const QByteArray stored{text};
        const auto tree = treeRead(stored, choicesFromJson);
        if (const auto quick = quickChoices(stored))
            EXPECT_EQ(quick, tree) << text;
    }

    // A repeated key and a mistyped value are never taken in place of the tree's reading.
    EXPECT_EQ(quickOptionGroups(R"([{"nameEN": "a", "nameEN": "b"}])"), std::nullopt);
    // The loops above would also accept an equal answer for a repeated key, so the refusals are
    // pinned down here one by one.
    EXPECT_EQ(quickOptionGroups(R"([{"limit": 2.0}])"), std::nullopt);
    EXPECT_EQ(quickChoices(R"([{"price": "1"}])"), std::nullopt);
}

} // namespace
} // namespace vantrel::menu
