#pragma once

#include "runtime/json.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel::checkout {

struct NearpayChargeResult {
    enum class Kind { approved, declined, canceled, failed };

    Kind kind;
    /// Of an approved charge, when the terminal gave one.
    std::optional<QString> transactionId = {};
    /// The card network's retrieval reference of an approved charge, when the terminal gave one.
    std::optional<QString> rrn = {};
    /// Empty for an approved charge.
    QString errorMessage = {};
};

struct NearpayState {
    bool isBusy = false;
    std::optional<QString> error;
    QList<Json> terminals;

    bool operator==(const NearpayState&) const = default;
};

/// The program's side of the card terminal.
class NearpayRepository {
public:
    virtual ~NearpayRepository() = default;

    /// Never on the desktop.
    virtual bool isReady() const = 0;
    virtual const NearpayState& status() const = 0;
    virtual const Stream<>& changes() const = 0;

    /// Never fails. `logTag` starts each of its lines in the terminal's log.
    virtual Task<NearpayChargeResult> chargeNearpay(double amount, QString logTag) = 0;
    /// Tells the server that a pending order was paid. The client's failures pass through.
    virtual Task<> confirmOrder(QString orderId, QString transactionId) = 0;

    // These keep their failure in `status`.
    virtual Task<> fetchTerminals() = 0;
    virtual Task<> fullLogout() = 0;
    virtual void clearError() = 0;
};

} // namespace vantrel::checkout
