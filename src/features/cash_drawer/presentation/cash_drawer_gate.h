#pragma once

#include "runtime/task.h"

class QWidget;

namespace vantrel::cash_drawer {

/// Stands in front of every action that takes money: true when the payment may go ahead. Otherwise the user has
/// been told, over `context`, to open a drawer. Never fails.
Task<bool> ensureCashDrawerOpen(QWidget* context);

} // namespace vantrel::cash_drawer
