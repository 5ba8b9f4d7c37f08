#pragma once

#include "back_office/request.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace vantrel::back_office {

/// The loopback port. It hands over each request with its socket, so that the caller can answer late, or never.
class Listener : private QTcpServer {
public:
    using Handler = std::function<void(const Request&, QTcpSocket*)>;

    /// A WebSocket handshake reaches the handler with its bytes still unread on the socket.
    Listener(quint16 port, Handler handler);
    ~Listener() override;

    void start();
    void stop();
    using QTcpServer::isListening;
    quint16 port() const { return port_; }

    static void write(QTcpSocket& socket, const Reply& reply, bool keepAlive);

private:
    class Http;

    void incomingConnection(qintptr descriptor) override;
    void sortConnection(QTcpSocket* socket);
    void takeHandshake(QTcpSocket* socket, const QByteArray& head);

    quint16 port_;
    Handler handler_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<QTcpSocket> portHolder_;
};

} // namespace vantrel::back_office
