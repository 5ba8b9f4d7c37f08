/*
 * Listens on the loopback port and passes every request, with its socket, to a single handler. A
 * new connection waits in `sortConnection` until its whole head has arrived; a WebSocket handshake
 * then goes straight to the handler, and anything else to the inner HTTP server, which parses it
 * and calls the same handler. The answer is written by whoever holds the socket, for which `write`
 * is there. `stop` and `start` can take the port down and bring it back under the same number.
 */
#include "back_office/server/listener.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>

#include <stdexcept>

namespace vantrel::back_office {
namespace {

constexpr qint64 longestHead = 64 * 1024;
constexpr char requestLineProperty[] = "requestLine";

/// Qt's parser tidies the URL, but tests want the target as it was sent.
void noteRequestLine(QTcpSocket* socket)
{
    // An open transaction means that a request is partly read, so these bytes continue it and the
    // line already noted must stay. Peeking leaves the bytes for the parser.
    const bool startsRequest = !socket->isTransactionStarted();
    if (startsRequest) {
        const QByteArray head = socket->peek(longestHead);
        socket->setProperty(requestLineProperty, QString::fromUtf8(head.left(head.indexOf("\r\n"))));
    }
}

Request requestOf(const QString& requestLine, Headers headers, QByteArray body)
{
    // "GET /orders?page=2 HTTP/1.1" gives the method "GET" and the target "/orders?page=2".
    return Request::from(requestLine.section(' ', 0, 0), requestLine.section(' ', 1, 1), std::move(headers),
                         std::move(body));
}

} // namespace

class Listener::Http : public QAbstractHttpServer {
public:
    explicit Http(Handler handler) : handler_(std::move(handler)) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        Headers headers;
        for (const auto& [name, value] : request.headers())
            headers.append({QString::fromUtf8(name), QString::fromUtf8(value)});
        handler_(requestOf(socket->property(requestLineProperty).toString(), headers, request.body()), socket);
        // Tells Qt that the request is taken care of, even if the handler has not answered yet.
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override { socket->disconnectFromHost(); }

    Handler handler_;
};

Listener::Listener(quint16 port, Handler handler)
    : port_(port), handler_(std::move(handler)), http_(std::make_unique<Http>(handler_))
{
    // Qt expects a server to be listening already when it is bound.
    start();
    http_->bind(this);
    // As a child it would be deleted by `http_`, which is its own member.
    setParent(nullptr); // Binding made the HTTP server our owner.
}

Listener::~Listener()
{
    stop();
}

void Listener::start()
{
    if (isListening())
        return;
    portHolder_.reset();
    if (!listen(QHostAddress::LocalHost, port_))
        throw std::runtime_error("The back office cannot listen: " + errorString().toStdString());
    // Port 0 lets the system choose; the choice is kept, so a later `start` listens on the same
    // port.
    port_ = serverPort();
}

void Listener::stop()
{
    if (!isListening())
        return;
    close();
    // Closing only ends the listening, and accepted sockets live on. Those that the feed has taken
    // over have another parent and are not touched here.
    for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        socket->abort();
    // Bound but not listening: callers are refused, and no other process can take the port meanwhile.
    portHolder_ = std::make_unique<QTcpSocket>();
    portHolder_->bind(QHostAddress::LocalHost, port_, QAbstractSocket::ShareAddress);
}

void Listener::write(QTcpSocket& socket, const Reply& reply, bool keepAlive)
{
    // The enum's key serves as the reason, as in "404 NotFound"; a number it does not know gives
    // null, and "Status" is sent.
    const char* reason = QMetaEnum::fromType<QHttpServerResponder::StatusCode>().valueToKey(reply.status);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + (reason ? reason : "Status") + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name.toUtf8() + ": " + value.toUtf8() + "\r\n";
    // A fault may state a false length, to cut a body short.
    if (!head.toLower().contains("\ncontent-length:"))
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (!keepAlive)
        head += "Connection: close\r\n";
    socket.write(head + "\r\n" + reply.body);
    socket.flush();
    // Qt still sends what is waiting in the buffer before it closes the connection.
    if (!keepAlive)
        socket.disconnectFromHost();
}

void Listener::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { sortConnection(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        // A socket with a new parent is that parent's to delete; deleting it here as well would
        // free it twice.
        const bool ownedByFeed = socket->parent() != this;
        if (!ownedByFeed)
            socket->deleteLater();
    });
}

/// Handshakes bypass the HTTP server, which would upgrade them at once and leave no room for a fault.
void Listener::sortConnection(QTcpSocket* socket)
{
    // Peeks from the first byte each time, so a head that arrives in pieces is looked at again
    // until its blank line is there.
    const QByteArray arrived = socket->peek(longestHead);
    const qsizetype headLength = arrived.indexOf("\r\n\r\n");
    if (headLength < 0)
        return;
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    const QByteArray head = arrived.left(headLength);
    if (head.toLower().contains("\nupgrade: websocket")) {
        takeHandshake(socket, head);
        return;
    }
    // Slots run in the order of their connection, so this one must be connected before the HTTP
    // server learns of the socket; otherwise the request would be handled before its line is
    // noted.
    connect(socket, &QTcpSocket::readyRead, this, [socket] { noteRequestLine(socket); });
    addPendingConnection(socket);
    Q_EMIT newConnection();
    // The first bytes have already been announced, and the HTTP server was not yet connected to
    // hear it.
    Q_EMIT socket->readyRead();
}

void Listener::takeHandshake(QTcpSocket* socket, const QByteArray& head)
{
    QStringList lines = QString::fromUtf8(head).split("\r\n");
    const QString requestLine = lines.takeFirst();
    Headers headers;
    // Only the first colon separates: "Host: localhost:8080" keeps "localhost:8080" as its value.
    for (const QString& line : lines)
        headers.append({line.section(':', 0, 0), line.section(':', 1).trimmed()});
    handler_(requestOf(requestLine, headers, {}), socket);
}

} // namespace vantrel::back_office
