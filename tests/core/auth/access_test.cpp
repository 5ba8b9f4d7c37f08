/*
 * Checks what each role may do, how custom permissions and stored flags alter that, and under
 * which name and VAT number a branch sells. The access tests put users with a bare role, or a role
 * and a list of routes, to the rules. Flags are shared by the whole process, so the fixture loads
 * them from a throwaway preferences file and restores the defaults after each test. The restaurant
 * test needs no flags.
 */
#include "core/auth/access.h"
#include "core/auth/restaurant.h"
#include "core/config/feature_flags.h"
#include "platform/preferences.h"
#include "support/async.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

const QSet<QString> statusRule{"updateOrderStatus"};

UserEntity plain(const QString& role)
{
    return {.role = role};
}

UserEntity custom(const QString& role, const QList<PermissionRoute>& routes)
{
    return {.role = role, .permissions = {true, routes}};
}

class AccessRules : public testing::Test {
protected:
    ~AccessRules() override { startWith({}); }

    // The folder and the preferences are gone when this returns, so the write is awaited and the
    // flags have to be taken over within init().
    static void startWith(std::vector<std::pair<QString, Json>> stored)
    {
        const QTemporaryDir folder;
        Preferences preferences{folder.filePath("preferences.json")};
        await(preferences.setAll(std::move(stored)));
        FeatureFlags::init(preferences);
    }
};

TEST_F(AccessRules, FollowTheRole)
{
    struct Case {
        QString role;
        bool management, filtersBranches, seesDrawer, installsApps, cancelsTableOrders;
    };
    // A blank role ranks with admin, and the check after the loop wants management for no role at
    // all. " CHEF " is refused everything in spite of its spaces and capitals.
    const std::vector<Case> cases{
        {"owner", true, true, true, true, true},       {"branches-admin", true, true, true, false, true},
        {"admin", true, false, true, false, true},     {" ", true, false, true, false, true},
        {"cashier", false, false, true, false, true},  {"waiter", false, false, false, false, false},
        {" CHEF ", false, false, false, false, false}, {"driver", false, false, false, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.role.toStdString());
        EXPECT_EQ(Roles::canDeleteShift(each.role), each.management);
        EXPECT_EQ(Access::canViewReports(plain(each.role)), each.management);
        EXPECT_EQ(Roles::canFilterHistoryBranches(each.role), each.filtersBranches);
        EXPECT_EQ(Access::canSeeDrawer(plain(each.role)), each.seesDrawer);
        EXPECT_EQ(Access::canInstallApps(plain(each.role)), each.installsApps);
        EXPECT_EQ(Access::canCancelTableOrders(plain(each.role)), each.cancelsTableOrders);
    }
    EXPECT_TRUE(Roles::isManagement(std::nullopt));
}

TEST_F(AccessRules, CustomPermissionsAddRoutesAndTakeAwayStatusChanges)
{
    // By role alone a chef is refused the drawer, reports and cancelling, and these routes open
    // them. The rule on CashierHistory stops a status change when the second argument is true, not
    // when it is false.
    const UserEntity chef = custom("chef", {{"Cashier"}, {"Reports"}, {"CashierHistory", statusRule}});
    EXPECT_TRUE(Access::canSeeDrawer(chef));
    EXPECT_TRUE(Access::canViewReports(chef));
    EXPECT_TRUE(Access::canCancelTableOrders(chef));
    EXPECT_TRUE(Access::canChangeOrderStatus(chef, false));
    EXPECT_FALSE(Access::canChangeOrderStatus(chef, true));
    EXPECT_FALSE(Access::canSeeDrawer(custom("waiter", {{"Cashier"}})));
    EXPECT_FALSE(
        Access::canChangeMenuOrderStatus(custom("cashier", {{.route = "Orders", .disallowedRules = statusRule}})));
    EXPECT_TRUE(Access::canChangeMenuOrderStatus(custom("admin", {})));

    // With the flag off the list counts for nothing: the chef is back to the role's refusals, and
    // the CashierHistory rule stops no status change.
    startWith({{"ff_custom_permissions", "off"}});
    EXPECT_FALSE(Access::canSeeDrawer(chef));
    EXPECT_FALSE(Access::canCancelTableOrders(chef));
    EXPECT_TRUE(Access::canChangeOrderStatus(chef, true));
}

TEST_F(AccessRules, FlagsSwitchRulesOffUntilTheNextStart)
{
    const RestaurantApps uninstalled{{{.name = "cashier", .installed = false}}};
    startWith({{"ff_role_based_access", "off"}, {"ff_cashier_module_gate", "off"}, {"ff_server_reports", "OFF"}});
    EXPECT_TRUE(Access::canViewReports(plain("cashier")));
    EXPECT_TRUE(Modules::cashierUsable(uninstalled));

    // A start begins from the defaults, not from the flags of the last one. The module gate is not
    // named here, so it is on again and closes the cashier.
    startWith({{"ff_server_reports", "off"}});
    EXPECT_FALSE(Access::canViewReports(custom("owner", {{"Reports"}})));
    EXPECT_FALSE(Roles::canViewAllDrawers("cashier"));
    EXPECT_FALSE(Modules::cashierUsable(uninstalled));
    // An empty list leaves the module open; it takes an entry marked as not installed to close it.
    EXPECT_TRUE(Modules::cashierUsable(RestaurantApps{}));

    startWith({{"ff_nearpay_enabled", "off"}, {"ff_role_based_access", 0}, {"ff_server_reports", "off"}});
    EXPECT_FALSE(FeatureFlags::nearpayEnabled());
    EXPECT_TRUE(FeatureFlags::roleBasedAccess());
    EXPECT_TRUE(FeatureFlags::serverReports());
}

TEST(Restaurant, ASeparatedFranchiseSellsUnderItsOwnIdentity)
{
    RestaurantEntity restaurant{.nameAR = "الأصل", .nameEN = "Main", .taxNumber = "300"};
    const Json ordinary{{"entityNameAR", "فرع"}, {"taxNumber", "311"}};
    // The empty Arabic name makes the seller name fall to "Own", and a tax number stored as a JSON
    // number reads as "311".
    const Json franchise{
        {"separatedFranchise", true}, {"entityNameAR", ""}, {"entityNameEN", "Own"}, {"taxNumber", 311}};
    // With no name of its own the franchise borrows the restaurant's, but it does not borrow the
    // VAT number: that stays empty, so no VAT is charged.
    const Json unregistered{{"separatedFranchise", true}};

    EXPECT_EQ(restaurant.sellerNameAt(ordinary), "الأصل");
    EXPECT_EQ(restaurant.sellerNameAt(franchise), "Own");
    EXPECT_EQ(restaurant.sellerNameAt(unregistered), "الأصل");
    EXPECT_EQ(restaurant.vatNumberAt(ordinary), "300");
    EXPECT_EQ(restaurant.vatNumberAt(franchise), "311");
    EXPECT_EQ(restaurant.vatNumberAt(unregistered), "");
    EXPECT_TRUE(restaurant.chargesVatAt(nullptr));
    EXPECT_TRUE(restaurant.chargesVatAt(franchise));
    EXPECT_FALSE(restaurant.chargesVatAt(unregistered));

    restaurant.taxEnabled = false;
    EXPECT_FALSE(restaurant.chargesVatAt(franchise));
    // While taxEnabled is unset the number decides, and one made of spaces counts as none. An
    // explicit true charges VAT without any number.
    EXPECT_FALSE(RestaurantEntity{.taxNumber = "  "}.chargesVatAt(ordinary));
    EXPECT_TRUE(RestaurantEntity{.taxEnabled = true}.chargesVatAt(ordinary));
}

} // namespace
} // namespace vantrel::test
