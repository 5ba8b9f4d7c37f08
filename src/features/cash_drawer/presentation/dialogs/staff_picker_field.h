#pragma once

#include "features/cash_drawer/domain/cash_drawer_entities.h"
#include "shared/kit/node.h"

namespace vantrel::cash_drawer {

/// Picks the staff member that a movement is booked for. `selectedId` must outlive it.
class StaffPickerField : public View {
public:
    StaffPickerField(const QList<DrawerStaffEntity>& staff, Var<std::optional<QString>>& selectedId,
                     Prop<bool> enabled);

private:
    Node fieldRow(const QList<DrawerStaffEntity>& staff, const Prop<bool>& enabled);
    Node option(const std::optional<DrawerStaffEntity>& member, const Prop<bool>& enabled);

    Var<std::optional<QString>>& selectedId_;
    Var<bool> open_;
};

} // namespace vantrel::cash_drawer
