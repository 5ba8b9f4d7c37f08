/*
 * Implements the TablesDataSource interface over HTTP, one override for each operation, with the
 * client as its only state.
 */
#pragma once

#include "core/network/api_client.h"
#include "features/tables/domain/tables_data_source.h"

namespace vantrel::tables {

class TablesDataSourceImpl : public TablesDataSource {
public:
    explicit TablesDataSourceImpl(ApiClient& api) : api_(api) {}

    Task<Floors> fetchFloors(std::optional<QString> branchId) override;
    Task<bool> setTableOccupied(QString floorId, bool occupied, QString tableId) override;
    Task<std::optional<TableSessionModel>> fetchTableSession(QString floorId, QString tableId) override;
    Task<orders::OrderModel> addOrderToTable(TableRound round) override;
    Task<bool> removeOrderFromGroup(QString orderId, bool paid) override;
    Task<TablePaymentResult> payTableGroup(QString groupId, TablePayment payment) override;

private:
    // Held by reference, so the client must outlive this object and the tasks it has started.
    ApiClient& api_;
};

} // namespace vantrel::tables
