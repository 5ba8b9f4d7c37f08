#pragma once

#include "runtime/service_locator.h"

namespace vantrel::menu {

void registerMenu(ServiceLocator& locator);

} // namespace vantrel::menu
