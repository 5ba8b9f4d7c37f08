#pragma once

#include "runtime/json.h"
#include "runtime/task.h"

namespace vantrel {

/// A failure that the terminal reported, with its code, such as "PURCHASE_CANCELED".
class CardTerminalException : public Error {
public:
    explicit CardTerminalException(const QString& code) : Error(code) {}
    QString code() const { return message(); }
};

/// The payment terminal. This one is the desktop's, which has none: it is never ready and every call fails.
class CardTerminal {
public:
    virtual ~CardTerminal() = default;

    virtual bool isReady() const { return false; }
    /// An object with "transactionStatus", "transactionId" and, when the network gave one, "rrn".
    virtual Task<Json> purchase(qint64 /*halalas*/) { return unavailable<Json>(); }
    virtual Task<QList<Json>> terminals() { return unavailable<QList<Json>>(); }
    /// The UUID of each signed-in user, empty for one without.
    virtual Task<QStringList> users() { return unavailable<QStringList>(); }
    virtual Task<> logOut(QString /*userUuid*/) { return unavailable<void>(); }

private:
    template <typename T>
    static Task<T> unavailable()
    {
        co_await nextTurn();
        throw CardTerminalException{"NOT_INITIALIZED"};
    }
};

} // namespace vantrel
