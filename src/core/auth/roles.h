#pragma once

#include <QString>

#include <optional>

namespace vantrel {

/// Rules on the role text of an employee. Blanks around it and its case do not matter.
class Roles {
public:
    using Role = std::optional<QString>;

    static bool isChef(const Role& role);
    static bool isDriver(const Role& role);
    static bool isWaiter(const Role& role);
    /// The owner or a superadmin.
    static bool ownsAccount(const Role& role);
    static bool hasOwnOrderBoard(const Role& role);
    /// Also true for an absent or empty role.
    static bool isManagement(const Role& role);
    static bool canOperateDrawer(const Role& role);
    static bool canViewAllDrawers(const Role& role);
    static bool canDeleteShift(const Role& role);
    static bool canFilterHistoryBranches(const Role& role);
    static bool canViewReports(const Role& role);
};

} // namespace vantrel
