#include "features/printer/data/transports/tcp_exchange.h"

#include "features/printer/domain/printer_device.h"
#include "features/printer/domain/printer_logger.h"

#include <QTcpSocket>

#include <utility>

namespace vantrel::printer {
namespace {

constexpr Duration connectLimit = 5s;
constexpr std::chrono::seconds drainLimit = 12s;

class ConnectionRefused : public Error {
public:
    using Error::Error;
};

class StoppedDraining : public Error {
public:
    StoppedDraining() : Error("The printer takes no more data") {}
};

/// The limit counts from the last progress, so a long job on a slow printer is not cut off and printed twice.
Task<> writeAndClose(QTcpSocket* socket, QByteArray bytes)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        throw Error{socket->errorString()};

    const Completer<> closed;
    Timer patience;
    const auto restartPatience = [&] { patience.start(drainLimit, [closed] { closed.fail(StoppedDraining{}); }); };
    const QObject scope;
    QObject::connect(socket, &QTcpSocket::bytesWritten, &scope, restartPatience);
    QObject::connect(socket, &QTcpSocket::errorOccurred, &scope, [&] { closed.fail(Error{socket->errorString()}); });
    QObject::connect(socket, &QTcpSocket::disconnected, &scope, [&] { closed.complete(); });

    restartPatience();
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->write(bytes);
    socket->disconnectFromHost();
    co_await closed.future();
}

} // namespace

Task<bool> TcpExchange::probe(QString address, int port, Duration limit)
{
    try {
        QTcpSocket socket;
        co_await connect(&socket, address, port, limit);
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

Task<TcpAttempt> TcpExchange::connectAndSend(QString address, int port, QByteArray bytes)
{
    try {
        QTcpSocket socket;
        co_await connect(&socket, address, port, connectLimit);
        co_await writeAndClose(&socket, bytes);
        co_return TcpAttempt::sent;
    } catch (const StoppedDraining&) {
        printerLog("❌ TCP: ", address, ":", port, " stopped draining after ", drainLimit.count(),
                   "s — job may be incomplete");
        co_return TcpAttempt::failed;
    } catch (const std::exception& error) {
        printerLog("❌ TCP connect/send error (", address, ":", port, "): ", error);
        co_return dynamic_cast<const ConnectionRefused*>(&error) ? TcpAttempt::refused : TcpAttempt::failed;
    }
}

Task<> TcpExchange::connect(QTcpSocket* socket, QString address, int port, Duration limit)
{
    if (!std::in_range<quint16>(port))
        throw Error{"Invalid port"};

    const Completer<> connected;
    const QObject scope;
    QObject::connect(socket, &QTcpSocket::connected, &scope, [&] { connected.complete(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, &scope, [&](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::ConnectionRefusedError)
            connected.fail(ConnectionRefused{socket->errorString()});
        else
            connected.fail(Error{socket->errorString()});
    });
    network_.connectTo(*socket, decimalIPv4(address), static_cast<quint16>(port));
    co_await withTimeout(connected.future(), limit);
}

} // namespace vantrel::printer
