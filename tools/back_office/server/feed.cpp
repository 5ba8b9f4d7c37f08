/*
 * Keeps the WebSocket connections that hear of orders as they happen. A socket comes in through
 * `accept`, is listed by `welcome` once its handshake is done, and gets messages from `push` only
 * after `receive` has had its token accepted. `clients_` holds every open connection and
 * `authorized_` those let in, with their details in `listeners_`; a disconnection clears all
 * three.
 */
#include "back_office/server/feed.h"

#include <QTcpSocket>

namespace vantrel::back_office {
namespace {

void send(QWebSocket* client, const Json& message)
{
    client->sendTextMessage(QString::fromStdString(message.dump()));
}

} // namespace

Feed::Feed(Authorizer authorizer, Audience audience)
    : authorizer_(std::move(authorizer)), audience_(std::move(audience))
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
    const std::optional<std::string> audience = audience_ ? audience_(message) : std::nullopt;
    // Walks a copy, since a client that disconnects during the loop is removed from the list
    // itself.
    for (QWebSocket* client : QList(authorized_)) {
        const Listener listener = listeners_.value(client);
        if (admits && !admits(listener.token))
            continue;
        if (listener.layout == driverLayout && audience && *audience != listener.userId)
            continue;
        send(client, message);
    }
}

void Feed::dropClients()
{
    // `abort` emits `disconnected` at once, and its handler shortens `clients_`; hence the copy.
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
        listeners_.remove(client);
        // Deleted later because the client is still emitting this signal.
        client->deleteLater();
    });
}

void Feed::receive(QWebSocket* client, const QString& frame)
{
    const std::string text = frame.toStdString();
    // Text that is not JSON is kept as a JSON string, so `received_` records every frame.
    const Json message = Json::accept(text) ? Json::parse(text) : Json(text);
    received_.push_back(message);
    if (textAt(message, "type") != "authorize")
        return;

    const std::optional<Admission> admission = authorizer_(textAt(message, "token"));
    if (!admission)
        return;
    const bool accepted = admission->accepted;
    send(client, {{"success", accepted}, {"status", accepted ? "Authorized" : "Unauthorized"}});
    if (!accepted) {
        client->close();
        return;
    }
    listeners_.insert(client, {textAt(message, "token"), admission->userId, textAt(message, "layout")});
    // A client may authorise again, which replaces its token and layout; listing it twice would
    // send it each message twice.
    if (!authorized_.contains(client))
        authorized_.append(client);
}

} // namespace vantrel::back_office
