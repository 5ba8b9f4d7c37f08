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
    /// Whether a token is good; nothing leaves the client waiting for its answer.
    using Authorizer = std::function<std::optional<bool>(const std::string& token)>;

    explicit Feed(Authorizer authorizer);
    ~Feed();

    /// Completes the handshake that waits on this socket.
    void accept(QTcpSocket* socket);
    /// To the authorised clients whose token `admits` lets it through; to all of them without one.
    void push(const Json& message, const std::function<bool(const std::string& token)>& admits = {});
    void dropClients();

    const QList<QWebSocket*>& clients() const { return clients_; }
    const QList<QWebSocket*>& authorizedClients() const { return authorized_; }
    const std::vector<Json>& received() const { return received_; }

private:
    void welcome(QWebSocket* client);
    void receive(QWebSocket* client, const QString& frame);

    Authorizer authorizer_;
    QList<QWebSocket*> clients_;
    QList<QWebSocket*> authorized_;
    QHash<QWebSocket*, std::string> tokens_;
    std::vector<Json> received_;
    QWebSocketServer server_{"back office", QWebSocketServer::NonSecureMode};
};

} // namespace vantrel::back_office
