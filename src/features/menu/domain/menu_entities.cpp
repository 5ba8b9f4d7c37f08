/*
 * Picks the names to show and decides whether a product can be sold. A number in the product's own
 * `quantity` decides first, then the stock entry of the branch, and last whether the text is
 * `unlimitedStock`.
 */
#include "features/menu/domain/menu_entities.h"

#include "core/utils/text.h"

#include <algorithm>
#include <cmath>

namespace vantrel::menu {
namespace {

/// 2^52: beyond it a double no longer counts single units.
constexpr double largestStock = 4503599627370496.0;

/// None when the entries set no limit for the branch.
std::optional<bool> inStockAtBranch(const QList<Json>& entries, const QString& branchId)
{
    // The first entry for the branch decides and later ones for it are not looked at. An entry of
    // another branch is passed over, as is one whose "branchId" is no text.
    for (const Json& entry : entries) {
        // Stock that cannot be read must not stop a sale.
        if (!entry.is_object())
            return true;
        if (json::as<QString>(json::at(entry, "branchId")) != branchId)
            continue;
        const QString stock = json::textOf(json::at(entry, "value")).value_or(unlimitedStock);
        if (stock == unlimitedStock)
            return std::nullopt;
        return tryParseNumber(stock).value_or(0) > 0;
    }
    return std::nullopt;
}

} // namespace

QString MenuChoice::getName(const QString& languageCode) const
{
    return pickName(languageCode, nameAR, nameEN);
}

QString OptionGroupEntity::getName(const QString& languageCode) const
{
    return pickName(languageCode, nameAR, nameEN);
}

QString CategoryEntity::getName(const QString& languageCode) const
{
    return pickName(languageCode, nameAR, nameEN);
}

QString ProductEntity::getName(const QString& languageCode) const
{
    return pickName(languageCode, nameAR, nameEN);
}

std::optional<qint64> ProductEntity::availableQuantity() const
{
    const auto stock = quantity == unlimitedStock ? std::nullopt : tryParseNumber(quantity);
    if (!stock)
        return std::nullopt;
    // Clamping comes before the cast, since converting a double beyond the range of qint64 is
    // undefined. A stock of 2.7 gives 2 and one of -3 gives 0.
    return static_cast<qint64>(std::floor(std::clamp(*stock, 0.0, largestStock)));
}

bool ProductEntity::isAvailable(const std::optional<QString>& branchId) const
{
    // A numeric quantity outranks the branch entries: with "0" the product is unavailable even
    // where the branch has stock, and "0.5" rounds down to the same.
    if (const auto units = availableQuantity())
        return *units >= 1;
    if (branchId && branchesQuantity) {
        if (const auto inStock = inStockAtBranch(*branchesQuantity, *branchId))
            return *inStock;
    }
    // Reached when neither figure decided. A text that is neither a number nor `unlimitedStock`
    // makes the product unavailable.
    return quantity == unlimitedStock;
}

} // namespace vantrel::menu
