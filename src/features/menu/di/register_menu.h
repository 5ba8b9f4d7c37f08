#pragma once

#include "runtime/service_locator.h"

namespace vantrel::menu {

/// `signedInUserId` names whoever is signed in; the branch choice is kept for each user.
void registerMenu(ServiceLocator& locator, std::function<std::optional<QString>()> signedInUserId);

} // namespace vantrel::menu
