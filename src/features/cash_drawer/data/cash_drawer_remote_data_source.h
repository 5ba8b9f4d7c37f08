#pragma once

#include "features/cash_drawer/domain/cash_drawer_entities.h"
#include "runtime/log.h"
#include "runtime/task.h"

namespace vantrel {
class ApiClient;
}

namespace vantrel::cash_drawer {

class CashDrawerOrderAlreadyAttachedException : public Error {
public:
    explicit CashDrawerOrderAlreadyAttachedException(const QString& serverMessage)
        : Error("CashDrawerOrderAlreadyAttachedException(" + serverMessage + ')')
    {}
};

class CashDrawerAlreadyClosedException : public Error {
public:
    explicit CashDrawerAlreadyClosedException(const QString& serverMessage)
        : Error("CashDrawerAlreadyClosedException(" + serverMessage + ')')
    {}
};

/// The back office's drawer paths, one request each. It retries nothing, and the client's failures pass through.
class CashDrawerRemoteDataSource {
public:
    explicit CashDrawerRemoteDataSource(ApiClient& api) : api_(api) {}

    /// Nothing when the user has no drawer there.
    Task<std::optional<CashDrawerEntity>> fetchActiveDrawer(std::optional<QString> branchId);
    Task<CashDrawerEntity> openDrawer(std::optional<QString> branchId, double initialBalance);
    Task<> addManualTransaction(QString drawerId, ManualMovement movement);
    /// May throw `CashDrawerOrderAlreadyAttachedException`.
    Task<> attachOrders(QString drawerId, QList<AttachableOrderEntity> orders);
    /// May throw `CashDrawerAlreadyClosedException`.
    Task<> closeDrawer(QString drawerId, double countedBalance);

    /// The server picks the entries by the user's token.
    Task<CashDrawerLedgerPage> fetchMyTransactions(int page, std::optional<QDateTime> startTime);
    Task<QList<AttachableOrderEntity>> fetchAvailableOrders(std::optional<QString> branchId);
    Task<QList<DrawerStaffEntity>> fetchAvailableUsers();
    Task<QList<CashDrawerEntity>> fetchDrawers(std::optional<QString> branchId, QString date);

private:
    ApiClient& api_;
};

/// Whether the server refused to open a drawer because the user has one open.
bool saysAlreadyOpened(const std::exception& error);

} // namespace vantrel::cash_drawer
