#pragma once

#include "runtime/service_locator.h"

namespace vantrel::kitchen {

/// The kitchen display's data source, board, state holder and print-on-arrival, each made on first use.
void registerKitchen(ServiceLocator& locator);

} // namespace vantrel::kitchen
