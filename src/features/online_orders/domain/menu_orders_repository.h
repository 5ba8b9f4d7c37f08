#pragma once

#include "features/online_orders/domain/menu_orders_board.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel {
class WebSocketClient;
}

namespace vantrel::online_orders {

/// How accepting or rejecting some orders went.
struct AnswerOutcome {
    int done = 0;
    int failed = 0;
    /// The sentence for the first failure.
    QString error;
};

/// The orders that customers place on the online menu, for the selected branch. It serves no chef and no driver, and
/// forgets everything at sign-out. An order changes only once the server has said so.
class MenuOrdersRepository {
public:
    virtual ~MenuOrdersRepository() = default;

    virtual const MenuOrdersBoard& board() const = 0;
    virtual const Stream<>& changes() const = 0;

    /// Replaces an earlier subscription.
    virtual void listenToWebSocket(WebSocketClient& feed) = 0;
    /// Asks for new orders now and every ten seconds. Does nothing while it is polling already.
    virtual void startPolling() = 0;
    virtual void stopPolling() = 0;
    /// Silences the alert, and its remaining repeats.
    virtual void stopNewOrderSound() = 0;

    /// Reads that page, and keeps it fresh until `closeBoard`.
    virtual void showPage(MenuOrdersTab tab, int page = 1) = 0;
    virtual void closeBoard() = 0;
    /// Reads the page again. Never fails: a failure becomes the board's feed status.
    virtual Task<> refresh() = 0;

    /// One request for each order. Neither fails.
    virtual Task<AnswerOutcome> acceptOrders(QStringList ids) = 0;
    virtual Task<AnswerOutcome> rejectOrders(QStringList ids) = 0;

    /// Nothing on any failure.
    virtual Task<std::optional<orders::OrderModel>> fetchOrderDetails(QString id) = 0;
    /// False on any failure.
    virtual Task<bool> cancelOrder(QString id) = 0;
    /// "delivered" makes the order a paid sale. False when refused; throws when no answer came.
    virtual Task<bool> updateProgress(QString id, QString stage) = 0;
    /// To "cash" or "network". Nothing when done, else the server's own text or a sentence for the failure.
    virtual Task<std::optional<QString>> changePaymentMethod(QString id, QString method) = 0;
};

} // namespace vantrel::online_orders
