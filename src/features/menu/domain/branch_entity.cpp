/*
 * Reads a branch object of the server into an entity and answers the rules on branches from the
 * raw objects. The rules stay on the raw JSON because the entity's flag loses the numeric
 * "availability" that tells whether a branch works. The default branch and the lookup by id both
 * build on `branchIdOf`, which gives none for an empty id.
 */
#include "features/menu/domain/branch_entity.h"

#include "core/utils/text.h"

#include <algorithm>

namespace vantrel::menu {

BranchEntity BranchEntity::fromJson(const Json& branch)
{
    const auto text = [&](std::string_view key) { return json::textOf(json::at(branch, key)); };
    // Only a JSON true sets `availability`. An absent id or name becomes an empty text, the other
    // texts stay none.
    return {
        .id = text("_id").value_or(""),
        .nameAR = text("nameAR").value_or(""),
        .nameEN = text("nameEN").value_or(""),
        .availability = json::at(branch, "availability") == true,
        .phone = text("phone"),
        .street = text("street"),
        .district = text("district"),
        .buildingNumber = text("buildingNumber"),
        .address = text("address"),
        .city = text("city"),
        .country = text("country"),
        .countryCode = text("countryCode"),
    };
}

QString BranchEntity::getName(const QString& languageCode) const
{
    return pickName(languageCode, nameAR, nameEN);
}

std::optional<QString> branchIdOf(const Json& branch)
{
    const auto id = json::textOf(json::firstOf(branch, {"_id", "id"}));
    return id && !id->isEmpty() ? id : std::nullopt;
}

bool branchIsNotWorking(const Json& branch)
{
    // A missing "availability" gives an empty optional, which never equals 1.0, so such a branch
    // counts as working.
    return json::as<double>(json::at(branch, "availability")) == 1.0;
}

bool branchIsMain(const Json& branch)
{
    return json::at(branch, "isMain") == true;
}

bool branchIsPickable(const QList<Json>& branches, const std::optional<QString>& id)
{
    // Without the check of `id`, none would equal the none of a branch that has no id.
    return id && std::ranges::any_of(branches, [&](const Json& branch) {
               return branchIdOf(branch) == id && !branchIsNotWorking(branch);
           });
}

std::optional<QString> defaultBranchIdOf(const QList<Json>& branches)
{
    if (branches.isEmpty())
        return std::nullopt;
    const auto main = std::ranges::find_if(branches, branchIsMain);
    const Json& preferred = main == branches.end() ? branches.first() : *main;
    // With a main branch A that is not working, B not working and C working, the result is C. If
    // none works it is A again, and a preferred branch that works is kept even when another
    // working one comes earlier.
    const auto working = std::ranges::find_if_not(branches, branchIsNotWorking);
    return branchIdOf(branchIsNotWorking(preferred) && working != branches.end() ? *working : preferred);
}

Json rawBranchById(const QList<Json>& branches, const std::optional<QString>& id)
{
    const auto found = std::ranges::find(branches, id, branchIdOf);
    // `id` is tested here too, since the search for none stops at the first branch without an id.
    return id && found != branches.end() ? *found : Json();
}

} // namespace vantrel::menu
