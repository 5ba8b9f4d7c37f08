#pragma once

#include "runtime/service_locator.h"

namespace vantrel::tables {

void registerTables(ServiceLocator& locator);

} // namespace vantrel::tables
