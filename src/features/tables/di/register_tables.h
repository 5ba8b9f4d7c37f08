/*
 * Declares the one function that registers the table feature's services with a locator.
 */
#pragma once

#include "features/tables/presentation/table_operations.h"
#include "runtime/service_locator.h"

namespace vantrel::tables {

void registerTables(ServiceLocator& locator, TableOperations::HandToCheckout handToCheckout);

} // namespace vantrel::tables
