#include "features/tables/presentation/tables_bloc.h"

namespace vantrel::tables {
namespace {

QSet<QString> occupiedTableIdsOf(const TablesRepository& repository)
{
    QSet<QString> ids;
    for (const Floor& floor : repository.floors()) {
        for (const Table& table : floor.tables) {
            if (!table.id.isEmpty() && repository.isTableOccupied(table))
                ids.insert(table.id);
        }
    }
    return ids;
}

} // namespace

TablesState TablesState::fromRepository(const TablesRepository& repository)
{
    return {
        .floors = repository.floors(),
        .isLoading = repository.isLoading(),
        .error = repository.error(),
        .selectedFloorId = repository.selectedFloorId(),
        .currentSession = repository.currentSession(),
        .billTableId = repository.billTableId(),
        .isBillLoading = repository.isBillLoading(),
        .actionError = repository.actionError(),
        .isActing = repository.isActing(),
        .occupiedCount = repository.occupiedCount(),
        .totalTablesCount = repository.totalTablesCount(),
        .occupiedTableIds = occupiedTableIdsOf(repository),
    };
}

const Floor* TablesState::selectedFloor() const
{
    return findFloor(floors, selectedFloorId);
}

QList<Table> TablesState::tablesForSelectedFloor() const
{
    const Floor* floor = selectedFloor();
    return floor ? floor->tables : QList<Table>();
}

bool TablesState::isTableOccupied(const Table& table) const
{
    return table.occupied || occupiedTableIds.contains(table.id);
}

TablesBloc::TablesBloc(TablesRepository& repository)
    : repository_(repository), watch_(repository.changes().listen([this] { add(TablesRepoChanged{}); }))
{}

void TablesBloc::handle(TablesEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

void TablesBloc::on(const TablesFloorSelected& event)
{
    repository_.selectFloor(event.floorId);
}

void TablesBloc::on(TablesSessionCleared)
{
    repository_.clearSession();
}

void TablesBloc::on(TablesRepoChanged)
{
    emit(TablesState::fromRepository(repository_));
}

} // namespace vantrel::tables
