#pragma once

#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "shared/kit/node.h"

namespace vantrel::cash_drawer {

/// The clock time for today, else the date and the time.
QString drawerOpenedLabel(const QDateTime& openedAt, const QDateTime& now);

/// What the open drawer holds, and its three actions. Show it only while the state has a drawer.
class CashDrawerBalanceCard : public View {
public:
    struct Actions {
        Callback newMovement;
        Callback closeDrawer;
        Callback attachOrders;
    };
    CashDrawerBalanceCard(const CashDrawerBloc& bloc, const Actions& actions, bool phone);

private:
    const CashDrawerEntity& drawer() const { return bloc_.state().drawer.value(); }

    Node offlineStrip() const;
    Node totals() const;
    Node openingFacts() const;
    Node buttons(const Actions& actions) const;

    const CashDrawerBloc& bloc_;
    const bool phone_;
};

} // namespace vantrel::cash_drawer
