#pragma once

#include <QAbstractSocket>
#include <QObject>

#include <atomic>
#include <functional>
#include <optional>
#include <unordered_map>

class QTcpSocket;

namespace vantrel {
class LocalNetwork;
}

namespace vantrel::printer {

/// The sockets to network printers, on a thread of their own: a job goes out while the UI thread paints. It knows no
/// clock and keeps no limits; its observer is called on its own thread.
class PrinterLink : public QObject {
public:
    using Id = quint64;

    struct Observer {
        std::function<void()> connected;
        /// The printer took more of the bytes.
        std::function<void()> progressed;
        /// The printer hung up after all the bytes.
        std::function<void()> closed;
        std::function<void(QAbstractSocket::SocketError, QString)> failed;
    };

    explicit PrinterLink(LocalNetwork& network) : network_(network) {}
    ~PrinterLink() override;

    /// Any thread. Connects and, given bytes, writes them and hangs up; without, hangs up once connected.
    void start(Id id, QString address, quint16 port, std::optional<QByteArray> bytes, Observer observer);
    /// Any thread. Drops the connection at once, whatever it was doing. An id that has ended is ignored.
    void abandon(Id id);

private:
    /// Busy, as a thread step, until it connects, fails or has written what the printer's side will take.
    struct Connection {
        QTcpSocket* socket;
        bool busy = true;
    };

    void begin(Id id, const QString& address, quint16 port, std::optional<QByteArray> bytes, const Observer& observer);
    void end(Id id);
    void setBusy(Id id, bool busy);

    LocalNetwork& network_;
    std::unordered_map<Id, Connection> connections_;
    /// Jobs posted to this thread and not yet begun: steps too.
    std::atomic<int> queued_ = 0;
};

} // namespace vantrel::printer
