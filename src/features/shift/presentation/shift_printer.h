#pragma once

#include "features/shift/domain/shift_entities.h"
#include "runtime/task.h"

namespace vantrel::shift {

class ShiftPrinter {
public:
    /// Never throws, and needs no view: it runs on when the screen that started it has gone.
    static Task<> printShiftSettlement(ShiftEntity shift);
};

} // namespace vantrel::shift
