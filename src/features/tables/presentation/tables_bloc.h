#pragma once

#include "features/tables/domain/tables_repository.h"
#include "runtime/bloc.h"

#include <QSet>

namespace vantrel::tables {

struct TablesState {
    Floors floors;
    bool isLoading = false;
    std::optional<QString> error;
    std::optional<QString> selectedFloorId;
    std::optional<TableSessionEntity> currentSession;
    std::optional<QString> billTableId;
    bool isBillLoading = false;
    std::optional<QString> actionError;
    bool isActing = false;
    int occupiedCount = 0;
    int totalTablesCount = 0;
    /// The ids of the tables that count as occupied, also those that only hold a parked tab.
    QSet<QString> occupiedTableIds;

    static TablesState fromRepository(const TablesRepository& repository);

    /// Points into `floors`; null when there is none.
    const Floor* selectedFloor() const;
    QList<Table> tablesForSelectedFloor() const;
    /// Taken, or holding a parked tab on this device.
    bool isTableOccupied(const Table& table) const;

    bool operator==(const TablesState&) const = default;
};

struct TablesFloorSelected {
    QString floorId;
};

struct TablesSessionCleared {};

/// Added by the state holder itself.
struct TablesRepoChanged {};

using TablesEvent = std::variant<TablesFloorSelected, TablesSessionCleared, TablesRepoChanged>;

/// Mirrors the floors and the bill on screen. For table actions, screens call the repository.
class TablesBloc : public Bloc<TablesEvent, TablesState> {
public:
    explicit TablesBloc(TablesRepository& repository);

private:
    void handle(TablesEvent event) override;
    void on(const TablesFloorSelected& event);
    void on(TablesSessionCleared);
    void on(TablesRepoChanged);

    TablesRepository& repository_;
    Subscription watch_;
};

} // namespace vantrel::tables
