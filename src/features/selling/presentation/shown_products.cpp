/*
 * Answers which products a menu state shows, reusing earlier answers where it can. A lookup first
 * drops everything if the menu, branch or hours changed, then tries an exact match, then filters
 * the smallest kept list that must contain the answer, or else the whole menu. The new answer goes
 * to the front, and the oldest ones are dropped to stay within the limits.
 */
#include "features/selling/presentation/shown_products.h"

#include "core/utils/text.h"

#include <numeric>

namespace vantrel::selling {
namespace {

constexpr qsizetype mostKept = 8;
/// The kept lists copy at most this many menus' worth of products; a list of the whole menu copies none.
constexpr qsizetype menusCopied = 3;

// Compares storage, not contents, so the cost does not grow with the menu. An equal list in
// storage of its own counts as another and empties the cache.
bool sameList(const auto& one, const auto& other)
{
    return one.isSharedWith(other) && one.size() == other.size() && one.constData() == other.constData();
}

} // namespace

QList<menu::ProductEntity> ShownProducts::of(const menu::MenuState& state)
{
    const QString query = searchFold(state.searchQuery);
    if (!keptFor(state)) {
        kept_.clear();
        allProducts_ = state.allProducts;
        searchTexts_ = state.searchTexts;
        branchId_ = state.currentBranchId;
        hoursMarksOn_ = state.hoursMarksOn;
    }
    const Shown* narrowest = nullptr;
    for (qsizetype at = 0; at < kept_.size(); ++at) {
        const Shown& shown = kept_[at];
        if (shown.categoryId == state.selectedCategoryId && shown.query == query) {
            // Moving a hit to the front makes the list dropped first the one unused for longest.
            kept_.move(at, 0);
            return kept_.front().products;
        }
        // A product in the category that holds the query holds any part of it.
        const bool within =
            (!shown.categoryId || shown.categoryId == state.selectedCategoryId) && query.contains(shown.query);
        // With "ch" kept at 30 products of 200, a search for "chi" tests 30. The pointer stays
        // valid because `kept_` is not changed before the indexes are copied.
        if (within && (!narrowest || shown.indexes.size() < narrowest->indexes.size()))
            narrowest = &shown;
    }

    QList<qsizetype> candidates;
    if (narrowest) {
        candidates = narrowest->indexes;
    } else {
        candidates.resize(state.allProducts.size());
        std::iota(candidates.begin(), candidates.end(), qsizetype{0});
    }
    Shown shown{.categoryId = state.selectedCategoryId, .query = query};
    for (const qsizetype index : std::as_const(candidates)) {
        if (state.shows(index, query))
            shown.indexes.append(index);
    }
    // Nothing was filtered out, so the menu's own list is shared instead of copied, and `keep`
    // counts it as free.
    if (shown.indexes.size() == state.allProducts.size()) {
        shown.products = state.allProducts;
    } else {
        shown.products.reserve(shown.indexes.size());
        for (const qsizetype index : std::as_const(shown.indexes))
            shown.products.append(state.allProducts[index]);
    }
    const QList<menu::ProductEntity> products = shown.products;
    keep(std::move(shown));
    return products;
}

bool ShownProducts::keptFor(const menu::MenuState& state) const
{
    return sameList(state.allProducts, allProducts_) && sameList(state.searchTexts, searchTexts_) &&
           state.currentBranchId == branchId_ && state.hoursMarksOn == hoursMarksOn_;
}

void ShownProducts::keep(Shown shown)
{
    kept_.prepend(std::move(shown));
    const auto copied = [this] {
        qsizetype count = 0;
        for (const Shown& each : std::as_const(kept_))
            count += each.products.isSharedWith(allProducts_) ? 0 : each.products.size();
        return count;
    };
    // With 100 products the limit is 300 copies: four lists of 90 make 360, so the last goes. The
    // newest stays even if it alone were over the limit.
    while (kept_.size() > mostKept || (kept_.size() > 1 && copied() > menusCopied * allProducts_.size()))
        kept_.removeLast();
}

} // namespace vantrel::selling
