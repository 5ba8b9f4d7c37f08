#pragma once

#include "runtime/json.h"

namespace vantrel::menu {

struct BranchEntity {
    QString id;
    QString nameAR;
    QString nameEN;
    /// Not the working state: that is `branchIsNotWorking`.
    bool availability = false;
    std::optional<QString> phone;
    std::optional<QString> street;
    std::optional<QString> district;
    std::optional<QString> buildingNumber;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> country;
    std::optional<QString> countryCode;

    static BranchEntity fromJson(const Json& branch);
    QString getName(const QString& languageCode) const;

    bool operator==(const BranchEntity&) const = default;
};

// Rules on branches as the server sent them.

std::optional<QString> branchIdOf(const Json& branch);
/// The server marks a branch that is not working with an "availability" of 1.
bool branchIsNotWorking(const Json& branch);
bool branchIsMain(const Json& branch);
bool branchIsPickable(const QList<Json>& branches, const std::optional<QString>& id);
/// The main branch, else the first; a working one where there is any.
std::optional<QString> defaultBranchIdOf(const QList<Json>& branches);
/// The branch with that id, or a null value.
Json rawBranchById(const QList<Json>& branches, const std::optional<QString>& id);

} // namespace vantrel::menu
