#include "features/tables/presentation/tables_bloc.h"

namespace vantrel::tables {
namespace {

QSet<QString> occupiedTableIdsOf(const TablesRepository& repository)
{
    QSet<QString> ids;
    for (const Json& floor : repository.floors()) {
        for (const Json& table : tablesOf(floor)) {
            if (const auto id = idOf(table); id && repository.isTableOccupied(table))
                ids.insert(*id);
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

const Json* TablesState::selectedFloor() const
{
    return findFloor(floors, selectedFloorId);
}

QList<Json> TablesState::tablesForSelectedFloor() const
{
    const Json* floor = selectedFloor();
    return floor ? QList<Json>(tablesOf(*floor).begin(), tablesOf(*floor).end()) : QList<Json>();
}

bool TablesState::isTableOccupied(const Json& table) const
{
    return isFlaggedOccupied(table) || occupiedTableIds.contains(idOf(table).value_or(QString{}));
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
