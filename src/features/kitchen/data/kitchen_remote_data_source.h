#pragma once

#include "core/network/api_client.h"
#include "features/orders/domain/order_model.h"

namespace vantrel::kitchen {

/// A board as the server listed it.
struct KitchenBoardAnswer {
    QList<orders::OrderModel> orders;
    /// Orders that could not be read were left out.
    bool skippedUnreadable = false;
    /// One of the management board's two requests failed; the orders are those of the other.
    bool partial = false;
};

/// The kitchen's lenient reading of an order. Throws `JsonError` for a value of the wrong type.
orders::OrderModel parseOrder(const Json& json);

/// Every server call of the kitchen display.
class KitchenRemoteDataSource {
public:
    virtual ~KitchenRemoteDataSource() = default;

    /// The chef's board: the server picks the chef's branch.
    virtual Task<KitchenBoardAnswer> fetchActiveOrders() = 0;
    /// The online orders, then the tills' orders, of one branch or of all. Throws only when both requests fail.
    virtual Task<KitchenBoardAnswer> fetchActiveOrdersForBranch(std::optional<QString> branchId) = 0;
    virtual Task<KitchenBoardAnswer> fetchActiveCashierOrdersForBranch(std::optional<QString> branchId) = 0;
    virtual Task<QList<orders::OrderModel>> fetchHistory(int page) = 0;
    virtual Task<QList<orders::OrderModel>> fetchHistoryForBranch(std::optional<QString> branchId, int page) = 0;
    /// Never throws. `kind` is "cashier-order" or "order".
    virtual Task<bool> updateProgress(QString id, QString progress, QString kind) = 0;
    virtual Task<bool> updateProgressManagement(QString id, QString orderSource, QString progress) = 0;
};

/// Keeps only what it last read of each list, so that a poll whose answer has not changed reads no order again.
class KitchenRemoteDataSourceImpl : public KitchenRemoteDataSource {
public:
    explicit KitchenRemoteDataSourceImpl(ApiClient& api) : api_(api) {}

    Task<KitchenBoardAnswer> fetchActiveOrders() override;
    Task<KitchenBoardAnswer> fetchActiveOrdersForBranch(std::optional<QString> branchId) override;
    Task<KitchenBoardAnswer> fetchActiveCashierOrdersForBranch(std::optional<QString> branchId) override;
    Task<QList<orders::OrderModel>> fetchHistory(int page) override;
    Task<QList<orders::OrderModel>> fetchHistoryForBranch(std::optional<QString> branchId, int page) override;
    Task<bool> updateProgress(QString id, QString progress, QString kind) override;
    Task<bool> updateProgressManagement(QString id, QString orderSource, QString progress) override;

private:
    using BoardReader = KitchenBoardAnswer (*)(const Json& answer);
    /// A list as it was last read, and the answer that it was read from.
    struct ReadBoard {
        std::shared_ptr<const Json> answer;
        KitchenBoardAnswer board;
    };

    Task<Json> read(QString path, QueryParams params);
    Task<KitchenBoardAnswer> readBoard(QString path, QueryParams params, BoardReader reader);
    Task<bool> send(QString path, Json body);

    ApiClient& api_;
    /// By path: the same answer reads as the same board, whatever was asked for it.
    QHash<QString, ReadBoard> lastRead_;
};

} // namespace vantrel::kitchen
