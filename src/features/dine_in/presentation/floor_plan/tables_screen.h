#pragma once

#include "features/dine_in/presentation/floor_plan/floor_plan_parts.h"
#include "features/dine_in/presentation/floor_plan/table_card.h"
#include "features/tables/presentation/tables_bloc.h"
#include "shared/ui.h"

namespace vantrel::menu {
class BranchRepository;
}

namespace vantrel::dine_in {

/// The branch's floor plan: one floor at a time, a card for each table, and the counts over all floors that also
/// filter the cards. It writes nothing itself; the cards start the table actions.
class TablesScreen : public View {
public:
    TablesScreen();

private:
    enum class Body { skeleton, failed, noFloors, phone, grid };

    Node topBar();
    Body body() const;
    Node bodyFor(Body body);
    Node statusStrip();
    Node gridBody();
    Node phoneBody();
    Node tablesGrid();
    Node phoneGrid();
    Node emptyFilter();
    Node errorState();

    /// The selected floor's tables that pass the filter, in the server's order.
    QList<TableFace> listedTables() const;
    /// Whether a listed table is taken, by the filters' rule.
    bool anyListedOccupied() const;
    Node cards(const Group& grid, Prop<Length> height);
    Task<> refreshFloors();
    /// Paints ahead, a few at a time, the listed tables that the cards of `grid` do not show yet, then the other
    /// floors'.
    void prepareCards(const QPointer<QWidget>& grid, Look& look);
    void prepareWhenIdle(QWidget* grid, Look& look);
    void setFilter(TablesFilter filter) { filter_.set(filter); }

    tables::TablesBloc& bloc_ = BlocScope::of<tables::TablesBloc>();
    tables::TablesRepository& repository_ = BlocScope::of<tables::TablesRepository>();
    menu::BranchRepository& branches_;
    Var<TablesFilter> filter_{TablesFilter::all};
    /// Whether cards are to be painted ahead once the loop is idle, and the looks of tables painted.
    bool preparing_ = false;
    QSet<QString> prepared_;
    /// The grid of cards, which the scrolling area around it tells when cards may have come into sight.
    QPointer<QWidget> grid_;
    /// `listedTables()` as last drawn: the cards, the grid and the empty state read it without making it again.
    Prop<QList<TableFace>> listed_ = distinct<QList<TableFace>>(this, [this] { return listedTables(); });
};

} // namespace vantrel::dine_in
