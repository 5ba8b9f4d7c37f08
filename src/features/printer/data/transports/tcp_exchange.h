#pragma once

#include "platform/local_network.h"
#include "runtime/clock.h"

#include <QThread>

namespace vantrel::printer {

class PrinterLink;

enum class TcpAttempt {
    sent,
    /// The printer is there, but busy with another connection.
    refused,
    failed,
};

/// Single connections to a printer's raw port. Nothing here throws or retries. The sockets live on a thread of their
/// own, so that the bytes leave as soon as they are ready; the limits are kept here, by the program's clock, and
/// `LocalNetwork::connectTo` is called on that thread.
class TcpExchange {
public:
    explicit TcpExchange(LocalNetwork& network);
    ~TcpExchange();

    /// Whether a connection is accepted within `limit`.
    Task<bool> probe(QString address, int port, Duration limit);
    Task<bool> ping(QString address, int port) { return probe(std::move(address), port, 3s); }
    Task<TcpAttempt> connectAndSend(QString address, int port, QByteArray bytes);

private:
    struct Exchange;

    /// Without bytes, hangs up once connected. Throws when the connection or the bytes fail.
    Task<> exchange(QString address, int port, std::optional<QByteArray> bytes, Duration toConnect);

    QThread thread_;
    PrinterLink* link_;
    quint64 lastId_ = 0;
};

} // namespace vantrel::printer
