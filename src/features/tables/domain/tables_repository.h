#pragma once

#include "features/tables/domain/floors.h"
#include "features/tables/domain/table_payment.h"
#include "features/tables/domain/table_session.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel::tables {

struct CancelledOrders {
    int failed = 0;
    int success = 0;

    bool operator==(const CancelledOrders&) const = default;
};

/// The dine-in picture of this device: the branch's floors, and the open bill of the table on screen.
class TablesRepository {
public:
    virtual ~TablesRepository() = default;

    virtual const Stream<>& changes() const = 0;
    /// A table action is under way.
    virtual bool isActing() const = 0;
    /// The sentence, or the translation key, of the last failed action or bill read.
    virtual std::optional<QString> actionError() const = 0;
    virtual bool isOnline() const = 0;

    // Floors

    /// With the queued frees applied.
    virtual const Floors& floors() const = 0;
    virtual bool isLoading() const = 0;
    /// The sentence of the last failed floors fetch.
    virtual std::optional<QString> error() const = 0;
    virtual std::optional<QString> selectedFloorId() const = 0;
    /// Points into `floors()`; null when there is none.
    const Floor* selectedFloor() const { return findFloor(floors(), selectedFloorId()); }
    virtual int totalTablesCount() const = 0;
    virtual int occupiedCount() const = 0;
    /// Taken on the server and not freed here, or holding a parked tab on this device.
    virtual bool isTableOccupied(const Table& table) const = 0;

    /// Cached floors first, then the server's. No branch means the last one named. Never fails.
    virtual Task<> fetchFloors(std::optional<QString> branchId = {}) = 0;
    virtual void selectFloor(const QString& floorId) = 0;
    /// The branch's floors as last cached, without the queued frees; empty when there are none or they cannot be read.
    virtual Task<Floors> loadCachedFloors(QString branchId) = 0;
    /// The server's floors, cached for next time, else the cached ones; fails when there are neither. Without the
    /// queued frees, and with no effect on `floors()`.
    virtual Task<Floors> fetchAndCacheFloors(QString branchId) = 0;
    /// Whether it took effect. Without a connection a free is queued.
    virtual Task<bool> setTableOccupied(std::optional<QString> branchId, QString floorId, bool occupied,
                                        QString tableId) = 0;
    virtual Task<> sendPendingFrees() = 0;
    /// `floors` as this device shows them: the tables freed here while offline are free.
    virtual Floors withQueuedFrees(Floors floors) const = 0;

    // After a sale at the till

    /// Takes the table of a paid dine-in sale on the server, drops its queued free, then reloads the floors. Never
    /// fails and leaves `isActing` alone.
    virtual Task<> occupyForPaidSale(std::optional<QString> branchId, QString floorId, QString tableId) = 0;
    /// The coupon of a pay-later sale waits for the table's payment.
    virtual void rememberTableCoupon(const QString& tableId, const QString& code) = 0;

    // The bill on screen

    virtual const std::optional<TableSessionModel>& bill() const = 0;
    std::optional<TableSessionEntity> currentSession() const
    {
        return bill() ? std::optional{toEntity(*bill())} : std::nullopt;
    }
    virtual std::optional<QString> billTableId() const = 0;
    virtual bool isBillLoading() const = 0;
    /// The last opening failed, so nothing is known of the bill.
    virtual bool billUnknown() const = 0;

    virtual Task<> openTableSession(QString floorId, QString tableId) = 0;
    /// Whether the bill on screen is now current.
    virtual Task<bool> refreshCurrentSession() = 0;
    virtual void clearSession() = 0;

    /// The new order; nothing on failure.
    virtual Task<std::optional<orders::OrderModel>> addItemsToCurrentTable(TableRound round) = 0;
    virtual Task<bool> removeOrderFromCurrentTable(QString orderId) = 0;
    /// Throws when the table's bill cannot be read.
    virtual Task<CancelledOrders> cancelAllOrdersOnTable(QString floorId, QString tableId) = 0;
    /// The translation key of why the bill cannot be paid now.
    virtual std::optional<QString> payRefusal(const ExpectedBill& expected) const = 0;
    /// Nothing, with `actionError` set, when refused or failed; a result without `success` is not paid either.
    virtual Task<std::optional<TablePaymentResult>> payCurrentTable(ExpectedBill expected, TablePayment payment) = 0;
};

} // namespace vantrel::tables
