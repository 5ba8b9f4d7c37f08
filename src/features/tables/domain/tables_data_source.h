#pragma once

#include "features/tables/domain/floors.h"
#include "features/tables/domain/table_payment.h"
#include "features/tables/domain/table_session.h"
#include "runtime/task.h"

namespace vantrel::tables {

/// The back office's floors, tables and bills, one request each. The client's failures pass through.
class TablesDataSource {
public:
    virtual ~TablesDataSource() = default;

    virtual Task<Floors> fetchFloors(std::optional<QString> branchId) = 0;
    /// Whether the answer says success.
    virtual Task<bool> setTableOccupied(QString floorId, bool occupied, QString tableId) = 0;
    /// Nothing when the table has no open bill.
    virtual Task<std::optional<TableSessionModel>> fetchTableSession(QString floorId, QString tableId) = 0;
    virtual Task<orders::OrderModel> addOrderToTable(TableRound round) = 0;
    /// Returns a paid order, cancels an unpaid one.
    virtual Task<bool> removeOrderFromGroup(QString orderId, bool paid) = 0;
    virtual Task<TablePaymentResult> payTableGroup(QString groupId, TablePayment payment) = 0;
};

} // namespace vantrel::tables
