#pragma once

#include "features/cash_drawer/domain/cash_drawer_entities.h"
#include "runtime/action.h"
#include "shared/kit/node.h"

#include <QSet>

namespace vantrel::cash_drawer {

/// Books paid orders that no drawer holds into the open one.
class AttachOrdersScreen : public View {
public:
    AttachOrdersScreen();

private:
    Node body();
    Node tile(const AttachableOrderEntity& order);
    Node attachBar();
    QList<AttachableOrderEntity> selectedOrders() const;

    Action load();
    Action attach();

    LoadedList<AttachableOrderEntity> orders_;
    Var<QSet<QString>> selected_;
    Var<bool> loading_;
    Var<bool> attaching_;
};

} // namespace vantrel::cash_drawer
