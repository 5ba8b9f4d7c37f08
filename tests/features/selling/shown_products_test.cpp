/*
 * Checks that the product list kept between asks equals the one MenuState::filteredProducts works
 * out from the same state. The first test takes one ShownProducts and one MenuState through a
 * chain of changes, so each step meets whatever the earlier steps left kept, selected and
 * searched. The second checks that an unfiltered menu is handed back as the menu's own list and
 * not as a copy.
 */
#include "features/selling/presentation/shown_products.h"

#include <gtest/gtest.h>

namespace vantrel::selling {
namespace {

using menu::MenuState;
using menu::ProductEntity;

// Comparing ids still catches a wrong order, a missing product or a double one, and a failure
// prints a short list.
QStringList idsOf(const QList<ProductEntity>& products)
{
    QStringList ids;
    for (const ProductEntity& product : products)
        ids.append(product.id);
    return ids;
}

// The kebab is limited to "north" while the menu starts in "south", which gives the branch steps
// something to act on. The iced tea sits in two categories, and the brunch alone is out of hours.
MenuState sampleMenu()
{
    return {.allProducts = {{.id = "tea", .nameEN = "Tea", .categoryIds = {"drinks"}},
                            {.id = "iced", .nameEN = "Iced Tea", .categoryIds = {"drinks", "cold"}},
                            {.id = "cake", .nameEN = "Tea Cake", .categoryIds = {"sweets"}},
                            {.id = "kebab",
                             .nameEN = "Kebab",
                             .categoryIds = {"grills"},
                             .branchIds = {"north"},
                             .allBranchesAvailable = false},
                            {.id = "brunch", .nameEN = "Brunch", .categoryIds = {"sweets"}, .outOfHours = true}},
            .currentBranchId = "south"};
}

/// Every step changes the state and then checks the kept answer against the one worked out afresh, so a kept list
/// that outlives what it was worked out from shows as a difference.
TEST(ShownProducts, AnswersAsTheMenuWouldThroughCategoriesSearchesAndMenuChanges)
{
    MenuState state = sampleMenu();
    ShownProducts shown;
    // The rows build on each other, so their order is part of the test: "tea in sweets" still
    // searches for the "TEA " set one row earlier. Moving or dropping a row changes what the later
    // ones prove.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"all", [] {}},
        {"drinks", [&] { state.selectedCategoryId = "drinks"; }},
        {"sweets", [&] { state.selectedCategoryId = "sweets"; }},
        {"back to drinks", [&] { state.selectedCategoryId = "drinks"; }},
        {"back to all", [&] { state.selectedCategoryId.reset(); }},
        {"t", [&] { state.searchQuery = "t"; }},
        {"te", [&] { state.searchQuery = "te"; }},
        {"tea", [&] { state.searchQuery = "TEA "; }},
        {"tea in sweets", [&] { state.selectedCategoryId = "sweets"; }},
        {"tea c", [&] { state.searchQuery = "tea c"; }},
        {"tea in all",
         [&] {
             // Category and query change before the next ask, and both widen the result, so the
             // few products left from "tea c" in sweets cannot serve as the starting point.
             state.selectedCategoryId.reset();
             state.searchQuery = "tea";
         }},
        {"ea, within no kept search", [&] { state.searchQuery = "ea"; }},
        {"rubbed out", [&] { state.searchQuery = ""; }},
        {"another branch", [&] { state.currentBranchId = "north"; }},
        {"grills there", [&] { state.selectedCategoryId = "grills"; }},
        {"hours marked",
         [&] {
             state.selectedCategoryId = "sweets";
             state.hoursMarksOn = true;
         }},
        {"hours unmarked", [&] { state.hoursMarksOn = false; }},
        {"a menu read again, the same size",
         [&] {
             // The two swaps keep the counts the same: sweets goes from cake and brunch to tea and
             // brunch, and drinks from tea and iced to iced and cake. Only the contents tell the
             // new menu from the old.
             QList<ProductEntity> products = state.allProducts;
             products[2].categoryIds = {"drinks"};
             products[0].categoryIds = {"sweets"};
             state.allProducts = products;
         }},
        {"its drinks", [&] { state.selectedCategoryId = "drinks"; }},
        {"searched names read again",
         [&] {
             // The texts stand in the order of the products. The fifth gives the brunch a "tea"
             // that its English name lacks, and the next step takes it away by writing that one
             // entry.
             state.searchTexts = {"tea", "iced tea", "tea cake", "kebab", "brunch tea"};
             state.selectedCategoryId = "sweets";
             state.searchQuery = "tea";
         }},
        {"a name changed in place", [&] { state.searchTexts[4] = "brunch"; }},
    };
    for (const auto& [name, change] : steps) {
        change();
        const QList<ProductEntity> expected = state.filteredProducts();
        EXPECT_EQ(idsOf(shown.of(state)), idsOf(expected)) << name;
        // A second ask, answered from what was kept.
        EXPECT_EQ(idsOf(shown.of(state)), idsOf(expected)) << name;
    }
}

TEST(ShownProducts, AWholeMenuIsTheMenusOwnList)
{
    const MenuState state{.allProducts = {{.id = "tea"}, {.id = "coffee"}}};
    ShownProducts shown;
    // Equal contents are not enough here: isSharedWith holds only while both lists point at the
    // same data.
    EXPECT_TRUE(shown.of(state).isSharedWith(state.allProducts));
    EXPECT_TRUE(shown.of(state).isSharedWith(state.allProducts));
}

} // namespace
} // namespace vantrel::selling
