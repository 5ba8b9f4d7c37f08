#pragma once

#include "features/checkout/domain/checkout_repository.h"
#include "features/checkout/domain/nearpay_repository.h"
#include "features/checkout/sale/sale_printing.h"

namespace vantrel {
class ConnectivityMonitor;
class DatabaseHelper;
} // namespace vantrel
namespace vantrel::cart {
class CartParking;
class HeldOrdersRepository;
} // namespace vantrel::cart
namespace vantrel::cash_drawer {
class CashDrawerRepository;
}
namespace vantrel::order_history {
class OrdersRepository;
}
namespace vantrel::tables {
class TablesRepository;
}
namespace vantrel::sync {
class SyncRepository;
}

namespace vantrel::checkout {

struct Submission {
    Sale sale;
    CheckoutSubmitted event;
    /// Tells when the card terminal starts and stops charging.
    std::function<void(bool)> onCharging;
};

/// One of the two. The cart is cleared after a success, and kept with its key after an error.
struct SaleOutcome {
    std::optional<CheckoutSuccess> success;
    std::optional<QString> error;
};

/// The roads from a captured cart to a sale: online, the offline queue, pay-later and the card terminal.
class SaleRoads {
public:
    struct Collaborators {
        CreateOrderUseCase& createOrder;
        NearpayRepository& terminal;
        SalePrinting& printing;
        ConnectivityMonitor& connectivity;
        DatabaseHelper& database;
        sync::SyncRepository& queue;
        cart::CartRepository& cart;
        cart::CartParking& parking;
        cart::HeldOrdersRepository& held;
        cash_drawer::CashDrawerRepository& drawers;
        order_history::OrdersRepository& orders;
        tables::TablesRepository& tables;
    };

    explicit SaleRoads(Collaborators& with) : with_(with) {}

    bool terminalIsReady() const { return with_.terminal.isReady(); }
    Task<SaleOutcome> submit(Submission submission, QString method);

private:
    Task<SaleOutcome> submitOnline(Submission submission);
    Task<SaleOutcome> submitOffline(Submission submission);
    Task<orders::OrderModel> createOrder(Sale sale);
    /// Whether the server may know this sale's key already. Ask once for each attempt.
    bool noteAttempt(const Sale& sale);
    /// The order's total when it is not what `sale` asked for.
    static std::optional<double> totalIfBookedOtherwise(const Sale& sale, const orders::OrderModel& order);
    SaleOutcome completePaidSale(const Submission& submission, const orders::OrderModel& order,
                                 CheckoutSuccessKind kind);
    QString newLocalId(const QString& prefix);

    Task<SaleOutcome> submitPaidLater(Submission submission);
    Task<bool> tabStaysOnDevice(Sale sale);
    SaleOutcome keepTabOnDevice(const Sale& sale);

    /// With `cardAmount` the rest is cash; without it the terminal takes the whole.
    Task<SaleOutcome> submitOnTerminal(Submission submission, std::optional<double> cardAmount);
    Task<> releasePendingOrder(QString orderId);
    Task<bool> queueNearpayConfirm(orders::OrderModel order, QString transactionId);

    Collaborators& with_;
    qint64 lastLocalId_ = 0;
    QString lastSentKey_;
};

} // namespace vantrel::checkout
