#pragma once

#include "back_office/json.h"

#include <QHash>
#include <QList>
#include <QWebSocket>
#include <QWebSocketServer>

#include <functional>
#include <optional>
#include <vector>

namespace vantrel::back_office {

/// The live order feed's connections.
class Feed {
public:
    struct Admission {
        bool accepted = false;
        std::string userId = {};
    };
    /// Whether a token is good, and whose it is; nothing leaves the client waiting for its answer.
    using Authorizer = std::function<std::optional<Admission>(const std::string& token)>;
    /// The one driver that a message is for; nothing sends it to everyone.
    using Audience = std::function<std::optional<std::string>(const Json& message)>;

    Feed(Authorizer authorizer, Audience audience);
    ~Feed();

    /// A connection with the "driver-layout" hears only of the orders given to its user.
    static constexpr char driverLayout[] = "driver-layout";

    /// Completes the handshake that waits on this socket.
    void accept(QTcpSocket* socket);
    /// To the authorised clients whose token `admits` lets it through, to all of them without one; a driver's
    /// connection also only when the message is for that driver.
    void push(const Json& message, const std::function<bool(const std::string& token)>& admits = {});
    void dropClients();

    const QList<QWebSocket*>& clients() const { return clients_; }
    const QList<QWebSocket*>& authorizedClients() const { return authorized_; }
    const std::vector<Json>& received() const { return received_; }

private:
    void welcome(QWebSocket* client);
    void receive(QWebSocket* client, const QString& frame);

    struct Listener {
        std::string token;
        std::string userId;
        std::string layout;
    };

    Authorizer authorizer_;
    Audience audience_;
    QHash<QWebSocket*, Listener> listeners_;
    QList<QWebSocket*> clients_;
    QList<QWebSocket*> authorized_;
    std::vector<Json> received_;
    QWebSocketServer server_{"back office", QWebSocketServer::NonSecureMode};
};

} // namespace vantrel::back_office
