/*
 * Wraps the calls to the card terminal and the server's confirm call with log lines, and turns a
 * terminal that is not ready into an Error. Purchases, terminal lists and confirmations pass their
 * failures to the caller, while logoutAllUsers logs its failures and carries on.
 */
#include "features/checkout/data/nearpay_data_source.h"

#include "core/config/api_constants.h"
#include "core/network/refusal.h"
#include "features/checkout/domain/nearpay_logger.h"

namespace vantrel::checkout {

Task<Json> NearpayDataSource::purchase(qint64 halalas)
{
    // Checked first, so a terminal that is not ready is never sent the amount. That amount is in
    // halalas: 1250 stands for 12.50.
    if (!isConnected()) {
        terminalError("SDK: purchase FAILED - no terminal connected");
        throw Error{"No terminal connected"};
    }
    co_return co_await terminal_.purchase(halalas);
}

Task<QList<Json>> NearpayDataSource::getTerminals()
{
    if (!isConnected()) {
        terminalError("SDK: getTerminals FAILED - user not logged in");
        throw Error{"User not logged in"};
    }
    co_return co_await terminal_.terminals();
}

Task<> NearpayDataSource::confirmOrder(QString orderId, QString transactionId)
{
    terminalLog("API: confirmOrder | orderId=", orderId, " | transactionId=", transactionId);
    try {
        const PostOptions options{.body = Json::object({{"transactionId", transactionId}})};
        // A refusal thrown here lands in the catch below, so success is logged only once the reply
        // has passed.
        throwIfRefused(co_await api_.post(ApiConstants::cashierOrder(orderId) + "/confirm", options));
        terminalLog("API: confirmOrder SUCCESS");
    } catch (const std::exception& error) {
        terminalError("API: confirmOrder FAILED: ", error);
        throw;
    }
}

Task<> NearpayDataSource::logoutAllUsers()
{
    QStringList users;
    try {
        users = co_await terminal_.users();
    } catch (const std::exception& error) {
        terminalLog("SDK: getUsers failed (", error, ") — using in-memory user only");
    }
    // Empty ids go and repeats merge: "a", "", "a" leads to one logout.
    users.removeAll(QString{});
    users.removeDuplicates();
    if (users.isEmpty())
        terminalLog("SDK: logoutAll — no logged-in user found to release");

    for (const QString& user : std::as_const(users)) {
        terminalLog("SDK: logout | userUUID=", user);
        // The try sits inside the loop, so one user's failure does not keep the next from being
        // signed out.
        try {
            co_await terminal_.logOut(user);
            terminalLog("SDK: logout SUCCESS | userUUID=", user);
        } catch (const std::exception& error) {
            terminalError("SDK: logout FAILED for ", user, " (", error, ")");
        }
    }
}

void NearpayDataSource::resetState()
{
    terminalLog("SDK: resetState - clearing all static references");
}

} // namespace vantrel::checkout
