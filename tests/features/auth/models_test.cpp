/*
 * Checks how the session's JSON becomes users, permissions, restaurants and app lists, and what is
 * written back. Unusable parts of permissions and lists are dropped quietly, while a wrong type in
 * a user's basic members throws JsonError. Most cases parse a literal, convert it and compare the
 * whole value.
 */
#include "features/auth/data/apps_models.h"
#include "features/auth/data/restaurant_model.h"
#include "features/auth/data/user_model.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace vantrel::auth {
namespace {

Json userWith(const char* members)
{
    Json user{{"id", "u1"}, {"role", "cashier"}, {"username", "Sara"}, {"email", "sara@example.com"}};
    // Members given by the test replace the basic ones of the same name, so a case can also spoil
    // the id.
    user.update(Json::parse(members));
    return user;
}

TEST(SessionModels, UnreadablePermissionsAreNoCustomPermissions)
{
    // Custom permissions need the boolean true and a list that is either empty or holds at least
    // one readable route. A list with only unreadable entries switches them off, whereas an empty
    // one stands and means no routes. Routes are read even when the flag is absent.
    const std::vector<std::tuple<const char*, bool, int>> cases{
        {R"({"customPermissionsRoutes": [{"route": "Apps"}]})", false, 1},
        {R"({"hasCustomPermissions": "true", "customPermissionsRoutes": []})", false, 0},
        {R"({"hasCustomPermissions": true})", false, 0},
        {R"({"hasCustomPermissions": true, "customPermissionsRoutes": [{"route": ""}, 4]})", false, 0},
        {R"({"hasCustomPermissions": true, "customPermissionsRoutes": []})", true, 0},
        {R"({"hasCustomPermissions": true, "customPermissionsRoutes": [{}, {"route": "Apps"}]})", true, 1},
    };
    for (const auto& [members, isCustom, routes] : cases) {
        const UserPermissions read = UserModel::fromJson(userWith(members)).toEntity().permissions;
        EXPECT_EQ(read.hasCustomPermissions, isCustom) << members;
        EXPECT_EQ(read.routes.size(), routes) << members;
    }
}

TEST(SessionModels, TheOlderRuleFormCountsOnlyWithoutTheNewer)
{
    // The allowedRules here hold no usable rule, so the newer form counts as absent and
    // appliedRules is read. There true, "limited" and false choose the list; "Limited" and 1 match
    // none and are skipped.
    Json route = R"({"route": "Orders", "allowedRules": ["", 1],
                     "appliedRules": {"a": true, "b": "limited", "c": false, "d": "Limited", "e": 1}})"_json;
    EXPECT_EQ(PermissionRouteModel::fromJson(route), (PermissionRouteModel{"Orders", {"a"}, {"b"}, {"c"}}));
    // One usable rule in the newer form is enough to set all of appliedRules aside, so a, b and c
    // vanish.
    route["limitedRules"] = {"z"};
    EXPECT_EQ(PermissionRouteModel::fromJson(route), (PermissionRouteModel{"Orders", {}, {"z"}, {}}));
}

TEST(SessionModels, ReadBackWhatTheyWriteAndRefuseWrongTypes)
{
    const UserModel user = UserModel::fromJson(userWith(R"({"joinTime": 1700000000, "emailVerified": true,
        "hasCustomPermissions": true, "customPermissionsRoutes": [{"route": "Orders", "allowedRules": ["a", "b"]}]})"));
    EXPECT_EQ(UserModel::fromJson(user.toJson()), user);
    // Unlike the permission flag, this one does not read a text as false but refuses the user.
    EXPECT_THROW(UserModel::fromJson(userWith(R"({"emailVerified": "true"})")), JsonError);
    EXPECT_THROW(UserModel::fromJson(userWith(R"({"id": 7})")), JsonError);

    // A text in taxEnabled is ignored without an error and not written back, while absent members
    // get their defaults.
    const auto restaurant =
        RestaurantModel::fromJson(R"({"id": "r", "nameAR": "أ", "nameEN": "A", "taxEnabled": "true"})"_json);
    EXPECT_EQ(json::encode(restaurant.toJson()),
              R"({"id":"r","nameAR":"أ","nameEN":"A","menuUrl":null,"published":false,"localTaxesValue":15.0,)"
              R"("logo":null,"taxNumber":null})");
}

TEST(SessionModels, ListedAppsDefaultToUsableAndCatalogueEntriesToNotInstalled)
{
    // The same entries are read by two models with different defaults. The nameless last one is
    // skipped by both.
    const Json entries =
        R"([{"name": "a", "titleEN": " Till ", "image": " "}, {"name": "b", "available": false}, {}])"_json;
    const RestaurantApps apps = RestaurantAppsModel::fromJson(entries).value();
    EXPECT_EQ(apps, (RestaurantApps{{{"a", true, true}, {"b", true, false}}}));
    EXPECT_EQ(RestaurantAppsModel::fromJson(Json::object()), std::nullopt);

    const QList<AppListing> catalogue = AppListingModel::listFrom(entries);
    ASSERT_EQ(catalogue.size(), 2);
    // The title is trimmed, and a blank image counts as none.
    EXPECT_EQ(catalogue[0], (AppListing{.name = "a", .titleEN = "Till"}));
    // A missing Arabic title falls back to the English one, and a listing without titles shows its
    // name.
    EXPECT_EQ(catalogue[0].title("ar"), "Till");
    EXPECT_EQ(catalogue[1].title("en"), "b");
}

} // namespace
} // namespace vantrel::auth
