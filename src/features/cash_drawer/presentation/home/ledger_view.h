#pragma once

#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "shared/kit/node.h"

namespace vantrel::cash_drawer {

/// A card that scrolls by itself.
struct DrawerLedgerList : Node {
    explicit DrawerLedgerList(CashDrawerBloc& drawer);
};

/// One card for each day, for the phone page's own scrolling column.
struct DrawerLedgerPhoneList : Node {
    explicit DrawerLedgerPhoneList(CashDrawerBloc& drawer);
};

} // namespace vantrel::cash_drawer
