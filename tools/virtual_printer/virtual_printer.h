#pragma once

#include "virtual_printer/print_job.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <map>

namespace virtual_printer {

/// A network printer on a loopback address. It runs on the event loop of the thread that made it. One connection is
/// one job, complete when the sender closes; a connection without bytes is a ping.
class VirtualPrinter {
public:
    enum class Mode {
        print,
        /// Switched off: connections are refused. The port stays taken meanwhile, so that no other program's server
        /// gets it and answers in the printer's place.
        refuse,
        /// Accepts but reads nothing, until the mode changes. A sender only notices once its own system's buffer,
        /// which can hold megabytes, is full.
        stall,
        /// Resets each connection when its first bytes arrive, and prints nothing of it.
        hangUp,
    };

    /// Port 0 takes a free one. Throws when the address is not loopback or the port is taken.
    explicit VirtualPrinter(const QString& address = "127.0.0.1", quint16 port = 0);
    ~VirtualPrinter();

    QString address() const { return address_.toString(); }
    quint16 port() const { return port_; }

    void setMode(Mode mode);

    const QList<PrintJob>& jobs() const { return jobs_; }
    void onJob(std::function<void(const PrintJob&)> listener) { listener_ = std::move(listener); }

    /// Every connection accepted so far, pings included.
    int connections() const { return connections_; }
    int openConnections() const { return static_cast<int>(received_.size()); }

private:
    void listen();
    void accept();
    void read(QTcpSocket* socket);
    void finish(QTcpSocket* socket);
    void hangUp(QTcpSocket* socket);

    QHostAddress address_;
    quint16 port_;
    Mode mode_ = Mode::print;
    int connections_ = 0;
    QList<PrintJob> jobs_;
    std::function<void(const PrintJob&)> listener_;
    std::map<QTcpSocket*, QByteArray> received_;
    QTcpServer server_;
    /// Bound without listening while switched off: a connection to it is refused.
    QTcpSocket holder_;
};

} // namespace virtual_printer
