/*
 * Picks the seller's name, VAT number and VAT duty for a branch, taking them from the branch's own
 * record when it is a separated franchise and from the restaurant otherwise.
 */
#include "core/auth/restaurant.h"

#include "core/utils/text.h"

namespace vantrel {
namespace {

bool isSeparatedFranchise(const Json& branch)
{
    // A missing flag is not equal to true, so such a branch counts as part of the restaurant.
    return json::as<bool>(json::at(branch, "separatedFranchise")) == true;
}

QString textAt(const Json& branch, std::string_view key)
{
    return json::textOf(json::at(branch, key)).value_or(QString{});
}

} // namespace

QString RestaurantEntity::getName(const QString& languageCode) const
{
    return languageCode == "ar" ? nameAR : nameEN;
}

RestaurantEntity RestaurantEntity::withDeliveryApps(QList<DeliveryApp> apps) const
{
    RestaurantEntity copy = *this;
    copy.deliveryApps = std::move(apps);
    return copy;
}

QString RestaurantEntity::sellerNameAt(const Json& branch) const
{
    if (isSeparatedFranchise(branch))
        return firstNonEmpty({textAt(branch, "entityNameAR"), textAt(branch, "entityNameEN"), nameAR, nameEN});
    return firstNonEmpty({nameAR, nameEN});
}

QString RestaurantEntity::vatNumberAt(const Json& branch) const
{
    return isSeparatedFranchise(branch) ? textAt(branch, "taxNumber") : taxNumber.value_or(QString{});
}

bool RestaurantEntity::chargesVatAt(const Json& branch) const
{
    const bool hasTaxNumber = taxNumber && !taxNumber->trimmed().isEmpty();
    // An explicit setting wins; the tax number decides only when the setting is absent. Enabled
    // with no number still charges, except at a separated franchise whose own number is empty.
    if (!taxEnabled.value_or(hasTaxNumber))
        return false;
    return !isSeparatedFranchise(branch) || !vatNumberAt(branch).isEmpty();
}

} // namespace vantrel
