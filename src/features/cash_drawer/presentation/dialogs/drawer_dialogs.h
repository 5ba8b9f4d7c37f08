#pragma once

#include "features/cash_drawer/domain/cash_drawer_entities.h"
#include "runtime/task.h"

class QWidget;

/// Each answers true when its write went through.
namespace vantrel::cash_drawer {

Task<std::optional<bool>> showOpenCashDrawerDialog(QWidget* context);
Task<std::optional<bool>> showDrawerMovementDialog(QWidget* context);
Task<std::optional<bool>> showSettleDrawerDialog(QWidget* context, const CashDrawerEntity& drawer);

} // namespace vantrel::cash_drawer
