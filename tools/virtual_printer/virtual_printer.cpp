#include "virtual_printer/virtual_printer.h"

#include <stdexcept>

namespace virtual_printer {

VirtualPrinter::VirtualPrinter(const QString& address, quint16 port) : address_(address), port_(port)
{
    if (!address_.isLoopback())
        throw std::invalid_argument{"Not a loopback address: " + address.toStdString()};
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
    listen();
}

VirtualPrinter::~VirtualPrinter()
{
    for (const auto& [socket, bytes] : received_)
        socket->disconnect(&server_);
}

void VirtualPrinter::setMode(Mode mode)
{
    mode_ = mode;
    if (mode == Mode::refuse && server_.isListening()) {
        server_.close();
        // Not shared, so that not even a server that asks to share it gets the port. While a connection that the
        // printer ended itself still holds the port, only a shared binding is allowed, which is the best left.
        if (!holder_.bind(address_, port_, QAbstractSocket::DontShareAddress))
            holder_.bind(address_, port_, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    } else if (mode != Mode::refuse && !server_.isListening()) {
        listen();
    }

    const auto open = received_;
    for (const auto& [socket, bytes] : open) {
        if (mode == Mode::refuse)
            hangUp(socket);
        else
            read(socket);
    }
}

void VirtualPrinter::listen()
{
    holder_.abort();
    if (!server_.listen(address_, port_))
        throw std::runtime_error{"Cannot listen: " + server_.errorString().toStdString()};
    port_ = server_.serverPort();
}

void VirtualPrinter::accept()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections_;
        received_[socket];
        QObject::connect(socket, &QTcpSocket::readyRead, &server_, [this, socket] { read(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, &server_, [this, socket] { finish(socket); });
        read(socket);
    }
}

void VirtualPrinter::read(QTcpSocket* socket)
{
    // A one-byte buffer leaves the rest with the system: it holds the sender up, and closing then resets.
    socket->setReadBufferSize(mode_ == Mode::print ? 0 : 1);
    if (mode_ == Mode::print)
        received_[socket] += socket->readAll();
    else if (mode_ == Mode::hangUp && socket->bytesAvailable() > 0)
        hangUp(socket);
}

void VirtualPrinter::finish(QTcpSocket* socket)
{
    const QByteArray bytes = received_[socket] + socket->readAll();
    received_.erase(socket);
    socket->deleteLater();
    if (bytes.isEmpty())
        return;
    jobs_.append(decode(bytes));
    if (listener_)
        listener_(jobs_.last());
}

void VirtualPrinter::hangUp(QTcpSocket* socket)
{
    received_.erase(socket);
    socket->disconnect(&server_);
    socket->abort();
    socket->deleteLater();
}

} // namespace virtual_printer
