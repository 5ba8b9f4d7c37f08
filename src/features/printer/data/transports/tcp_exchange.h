#pragma once

#include "platform/local_network.h"
#include "runtime/clock.h"

namespace vantrel::printer {

enum class TcpAttempt {
    sent,
    /// The printer is there, but busy with another connection.
    refused,
    failed,
};

/// Single connections to a printer's raw port. Nothing here throws or retries.
class TcpExchange {
public:
    explicit TcpExchange(LocalNetwork& network) : network_(network) {}

    /// Whether a connection is accepted within `limit`.
    Task<bool> probe(QString address, int port, Duration limit);
    Task<bool> ping(QString address, int port) { return probe(std::move(address), port, 3s); }
    Task<TcpAttempt> connectAndSend(QString address, int port, QByteArray bytes);

private:
    Task<> connect(QTcpSocket* socket, QString address, int port, Duration limit);

    LocalNetwork& network_;
};

} // namespace vantrel::printer
