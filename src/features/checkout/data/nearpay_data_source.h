#pragma once

#include "core/network/api_client.h"
#include "platform/card_terminal.h"

namespace vantrel::checkout {

/// The terminal's and the server's calls, each with its lines in the terminal's log.
class NearpayDataSource {
public:
    NearpayDataSource(CardTerminal& terminal, ApiClient& api) : terminal_(terminal), api_(api) {}

    bool isConnected() const { return terminal_.isReady(); }
    Task<Json> purchase(qint64 halalas);
    Task<QList<Json>> getTerminals();
    Task<> confirmOrder(QString orderId, QString transactionId);
    /// Never fails.
    Task<> logoutAllUsers();
    /// Forgets the terminal's sign-in. None is kept between calls here, so only the log tells of it.
    void resetState();

private:
    CardTerminal& terminal_;
    ApiClient& api_;
};

} // namespace vantrel::checkout
