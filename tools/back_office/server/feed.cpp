#include "back_office/server/feed.h"

#include <QTcpSocket>

namespace vantrel::back_office {
namespace {

void send(QWebSocket* client, const Json& message)
{
    client->sendTextMessage(QString::fromStdString(message.dump()));
}

} // namespace

Feed::Feed(Authorizer authorizer) : authorizer_(std::move(authorizer))
{
    QObject::connect(&server_, &QWebSocketServer::newConnection, &server_, [this] {
        while (QWebSocket* client = server_.nextPendingConnection())
            welcome(client);
    });
}

Feed::~Feed()
{
    dropClients();
}

void Feed::accept(QTcpSocket* socket)
{
    server_.handleConnection(socket);
}

void Feed::push(const Json& message, const std::function<bool(const std::string& token)>& admits)
{
    for (QWebSocket* client : QList(authorized_)) {
        if (!admits || admits(tokens_.value(client)))
            send(client, message);
    }
}

void Feed::dropClients()
{
    for (QWebSocket* client : QList(clients_))
        client->abort();
}

void Feed::welcome(QWebSocket* client)
{
    clients_.append(client);
    QObject::connect(client, &QWebSocket::textMessageReceived, &server_,
                     [this, client](const QString& frame) { receive(client, frame); });
    QObject::connect(client, &QWebSocket::disconnected, &server_, [this, client] {
        clients_.removeAll(client);
        authorized_.removeAll(client);
        tokens_.remove(client);
        client->deleteLater();
    });
}

void Feed::receive(QWebSocket* client, const QString& frame)
{
    const std::string text = frame.toStdString();
    const Json message = Json::accept(text) ? Json::parse(text) : Json(text);
    received_.push_back(message);
    if (textAt(message, "type") != "authorize")
        return;

    const std::optional<bool> accepted = authorizer_(textAt(message, "token"));
    if (!accepted)
        return;
    send(client, {{"success", *accepted}, {"status", *accepted ? "Authorized" : "Unauthorized"}});
    if (!*accepted)
        client->close();
    else if (!authorized_.contains(client))
        authorized_.append(client);
    if (*accepted)
        tokens_.insert(client, textAt(message, "token"));
}

} // namespace vantrel::back_office
