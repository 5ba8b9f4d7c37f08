/*
 * Lets coroutines on the UI thread await a connection that lives on the printers' thread. An
 * exchange starts the link, waits a limited time for the connection and, if there are bytes, then
 * waits for the close. The link's events are posted back to the UI thread, where they settle two
 * completers, and the public calls turn the outcome into a bool or a TcpAttempt.
 */
#include "features/printer/data/transports/tcp_exchange.h"

#include "features/printer/data/transports/printer_link.h"
#include "features/printer/domain/printer_device.h"
#include "features/printer/domain/printer_logger.h"

#include <QPointer>
#include <QScopeGuard>

#include <utility>

namespace vantrel::printer {
namespace {

constexpr Duration connectLimit = 5s;
constexpr std::chrono::seconds drainLimit = 12s;

// A type of its own, so that connectAndSend can tell a refusal from other failures to connect.
class ConnectionRefused : public Error {
public:
    using Error::Error;
};

class StoppedDraining : public Error {
public:
    StoppedDraining() : Error("The printer takes no more data") {}
};

} // namespace

/// One connection, as the UI thread sees it. The link's thread holds it only weakly, and reaches it through posted
/// jobs.
struct TcpExchange::Exchange {
    Completer<> connected;
    Completer<> closed;
    bool wasConnected = false;
    /// The limit counts from the last progress, so a long job on a slow printer is not cut off and printed twice.
    Timer patience;

    void restartPatience()
    {
        // Progress at 0, 10 and 20 seconds keeps the job alive, and silence after that fails it at
        // 32. The callback holds its own copy of the completer and not the exchange.
        patience.start(drainLimit, [closed = closed] { closed.fail(StoppedDraining{}); });
    }

    void onConnected()
    {
        wasConnected = true;
        connected.complete();
        restartPatience();
    }

    void onFailed(QAbstractSocket::SocketError error, const QString& text)
    {
        patience.stop();
        // The failure must go to the completer being awaited: the close once connected, the
        // connection before that. Only a failure before connecting can count as a refusal.
        if (wasConnected)
            closed.fail(Error{text});
        else if (error == QAbstractSocket::ConnectionRefusedError)
            connected.fail(ConnectionRefused{text});
        else
            connected.fail(Error{text});
    }

    static PrinterLink::Observer observer(const std::weak_ptr<Exchange>& weak)
    {
        // The wrapper runs on the link's thread and only posts copies of its arguments. The weak
        // pointer is locked inside the posted job, so the exchange is touched on the UI thread
        // alone, and an event for one that is gone does nothing.
        const auto onUiThread = [weak](auto handle) {
            return [weak, handle](auto... arguments) {
                post([weak, handle, arguments...] {
                    if (const auto exchange = weak.lock())
                        handle(*exchange, arguments...);
                });
            };
        };
        return {
            .connected = onUiThread([](Exchange& exchange) { exchange.onConnected(); }),
            .progressed = onUiThread([](Exchange& exchange) {
                // Progress that arrives after the limit has run out must not start the timer
                // again.
                if (exchange.patience.isActive())
                    exchange.restartPatience();
            }),
            .closed = onUiThread([](Exchange& exchange) {
                exchange.patience.stop();
                exchange.closed.complete();
            }),
            .failed = onUiThread([](Exchange& exchange, QAbstractSocket::SocketError error, const QString& text) {
                exchange.onFailed(error, text);
            }),
        };
    }
};

TcpExchange::TcpExchange(LocalNetwork& network) : link_(new PrinterLink(network))
{
    thread_.setObjectName("printers");
    link_->moveToThread(&thread_);
    // The link is deleted on its own thread as that thread finishes, and its sockets, being its
    // children, go with it.
    QObject::connect(&thread_, &QThread::finished, link_, &QObject::deleteLater);
    thread_.start();
}

TcpExchange::~TcpExchange()
{
    thread_.quit();
    // A QThread must not be destroyed while it runs, so the destructor blocks until the thread has
    // ended.
    thread_.wait();
}

Task<bool> TcpExchange::probe(QString address, int port, Duration limit)
{
    try {
        co_await exchange(address, port, std::nullopt, limit);
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

Task<TcpAttempt> TcpExchange::connectAndSend(QString address, int port, QByteArray bytes)
{
    try {
        co_await exchange(address, port, std::move(bytes), connectLimit);
        co_return TcpAttempt::sent;
    } catch (const StoppedDraining&) {
        printerLog("❌ TCP: ", address, ":", port, " stopped draining after ", drainLimit.count(),
                   "s — job may be incomplete");
        co_return TcpAttempt::failed;
    } catch (const std::exception& error) {
        printerLog("❌ TCP connect/send error (", address, ":", port, "): ", error);
        // The handler catches by reference, which keeps the thrown type for this cast to find.
        co_return dynamic_cast<const ConnectionRefused*>(&error) ? TcpAttempt::refused : TcpAttempt::failed;
    }
}

Task<> TcpExchange::exchange(QString address, int port, std::optional<QByteArray> bytes, Duration toConnect)
{
    // Checked before the cast below, which would turn 70000 into port 4464.
    if (!std::in_range<quint16>(port))
        throw Error{"Invalid port"};

    const auto pending = std::make_shared<Exchange>();
    const PrinterLink::Id id = ++lastId_;
    const bool writes = bytes.has_value();
    link_->start(id, decimalIPv4(address), static_cast<quint16>(port), std::move(bytes), Exchange::observer(pending));
    // Running out of time, or the program ending, drops the connection.
    const auto drop = qScopeGuard([link = QPointer{link_}, id] {
        if (link)
            link->abandon(id);
    });

    co_await withTimeout(pending->connected.future(), toConnect);
    // Without bytes the connection itself is the result. With them, no overall limit applies here,
    // only the timer that progress restarts.
    if (writes)
        co_await pending->closed.future();
}

} // namespace vantrel::printer
