/*
 * Runs each job as one socket on this object's thread. Calls to start and abandon are posted
 * there; begin wires the socket's signals to the observer, and end removes the entry and discards
 * the socket. Alongside runs a count of thread steps: a job adds one when queued, its connection
 * carries that step on, and it is given back while the job waits for the printer or when it ends.
 */
#include "features/printer/data/transports/printer_link.h"

#include "platform/local_network.h"
#include "runtime/worker.h"

#include <QTcpSocket>

namespace vantrel::printer {
PrinterLink::~PrinterLink()
{
    // Jobs that never began end with the thread.
    int owed = queued_.exchange(0);
    // Two queued jobs and three connections, one of them busy, give back 3 steps.
    for (const auto& [id, connection] : connections_)
        owed += connection.busy ? 1 : 0;
    detail::countThreadSteps(-owed);
}

void PrinterLink::start(Id id, QString address, quint16 port, std::optional<QByteArray> bytes, Observer observer)
{
    // Counted on the calling thread before the job is posted, so that it is already a step while
    // it waits in the queue.
    ++queued_;
    detail::countThreadSteps(1);
    QMetaObject::invokeMethod(
        this, [this, id, address = std::move(address), port, bytes = std::move(bytes), observer = std::move(observer)] {
            // The thread-step count stays as it is here, because the connection that begin creates
            // starts out busy and takes the step over.
            --queued_;
            begin(id, address, port, bytes, observer);
        });
}

void PrinterLink::abandon(Id id)
{
    // Qt delivers calls posted from one thread in order, so an abandon that follows its start
    // finds the connection already begun.
    QMetaObject::invokeMethod(this, [this, id] { end(id); });
}

void PrinterLink::begin(Id id, const QString& address, quint16 port, std::optional<QByteArray> bytes,
                        const Observer& observer)
{
    auto* const socket = new QTcpSocket(this);
    connections_.emplace(id, Connection{socket});

    // Each outcome is posted before the connection stops counting as busy, so that nothing is missed in between.
    connect(socket, &QTcpSocket::connected, socket, [this, id, socket, bytes = std::move(bytes), observer] {
        observer.connected();
        if (!bytes) {
            end(id);
            return;
        }
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->write(*bytes);
        // Qt closes only after the pending bytes are written, so this does not cut the job short.
        socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::bytesWritten, socket, [this, id, socket, observer] {
        // What is left waits for the printer to read.
        const bool waitsForPrinter = socket->bytesToWrite() > 0;
        // With nothing left to write, the job is a step again before progress is reported, and
        // stays one until the close arrives. With bytes left, progress is posted first and the
        // step given back after it.
        if (!waitsForPrinter)
            setBusy(id, true);
        observer.progressed();
        if (waitsForPrinter)
            setBusy(id, false);
    });
    connect(socket, &QTcpSocket::disconnected, socket, [this, id, observer] {
        observer.closed();
        end(id);
    });
    connect(socket, &QTcpSocket::errorOccurred, socket,
            [this, id, socket, observer](QAbstractSocket::SocketError error) {
                observer.failed(error, socket->errorString());
                end(id);
            });

    try {
        network_.connectTo(*socket, address, port);
    } catch (const std::exception& error) {
        // Reported as an unknown error, so TcpExchange does not take it for a refused connection.
        observer.failed(QAbstractSocket::UnknownSocketError, QString::fromUtf8(error.what()));
        end(id);
    }
}

void PrinterLink::end(Id id)
{
    const auto found = connections_.find(id);
    // One connection can end twice, for instance by an error and then an abandon; the second call
    // must not lower the count again.
    if (found == connections_.end())
        return;
    const Connection connection = found->second;
    connections_.erase(found);
    if (connection.busy)
        detail::countThreadSteps(-1);
    // Whatever it still says goes nowhere; it may be inside one of its own signals.
    connection.socket->disconnect();
    connection.socket->abort();
    connection.socket->deleteLater();
}

void PrinterLink::setBusy(Id id, bool busy)
{
    const auto found = connections_.find(id);
    // The count moves only on a real change, so repeated progress signals do not add or remove
    // extra steps.
    if (found == connections_.end() || found->second.busy == busy)
        return;
    found->second.busy = busy;
    detail::countThreadSteps(busy ? 1 : -1);
}

} // namespace vantrel::printer
