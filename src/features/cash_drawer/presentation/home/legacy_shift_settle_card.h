#pragma once

#include "features/shift/domain/shift_entities.h"
#include "runtime/action.h"
#include "shared/kit/view.h"

namespace vantrel::cash_drawer {

/// Warns of a local shift that was never settled; takes no room without one.
class LegacyShiftSettleCard : public View {
public:
    explicit LegacyShiftSettleCard(Callback onSettled);

private:
    Action load();
    Action settle(QString shiftId);

    Callback onSettled_;
    Var<std::optional<shift::ShiftEntity>> shift_;
};

} // namespace vantrel::cash_drawer
