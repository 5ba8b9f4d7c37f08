#pragma once

#include <QString>

#include <optional>

namespace vantrel {

/// The names by which one feature reaches another's screen.
namespace Routes {
inline constexpr auto splash = "/";
inline constexpr auto login = "/login";
inline constexpr auto otp = "/otp";
inline constexpr auto pos = "/pos";
inline constexpr auto orders = "/orders";
inline constexpr auto tables = "/tables";
inline constexpr auto reports = "/reports";
inline constexpr auto apps = "/apps";
inline constexpr auto printerSettings = "/printer-settings";
inline constexpr auto appSettings = "/app-settings";
inline constexpr auto nearpaySettings = "/nearpay-settings";
inline constexpr auto branchSelection = "/branch-selection";
inline constexpr auto menuOrders = "/menu-orders";
inline constexpr auto kitchen = "/kitchen";
inline constexpr auto driver = "/driver";
inline constexpr auto shifts = "/shifts";
inline constexpr auto closeShift = "/close-shift";
/// With the argument "shiftId".
inline constexpr auto shiftDetail = "/shift-detail";
inline constexpr auto cashDrawer = "/cash-drawer";
inline constexpr auto closeCashDrawer = "/cash-drawer/close";
inline constexpr auto attachOrders = "/cash-drawer/attach-orders";
inline constexpr auto drawersHistory = "/cash-drawer/history";
} // namespace Routes

namespace AppRouter {

/// The first screen of a role. `hasActiveShift` is whether a cash drawer is open.
QString homeFor(const std::optional<QString>& role, bool hasActiveShift = true);
std::optional<QString> afterDrawerOpened(const std::optional<QString>& role, bool opened);

} // namespace AppRouter
} // namespace vantrel
