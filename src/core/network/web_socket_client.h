#pragma once

#include "runtime/clock.h"
#include "runtime/json.h"
#include "runtime/stream.h"

class QWebSocket;

namespace vantrel {

/// The one connection to the back office's live order feed. It reconnects by itself until `disconnect`.
class WebSocketClient {
public:
    WebSocketClient();
    ~WebSocketClient();

    /// `tokenOf`'s answer goes before `token`.
    void connectMenuOrders(const QString& token, const QString& locale = "ar");
    /// Reconnects with the new token when the feed is wanted.
    void updateToken(const QString& token);
    void disconnect();

    /// The server has confirmed the authorisation on the current connection.
    bool isConnected() const { return connected_; }
    /// Every JSON object received, the authorisation answer included.
    const Stream<Json>& menuOrdersMessages() const { return messages_; }

    static std::optional<QString> boardLayoutFor(const std::optional<QString>& role);

    std::function<std::optional<QString>()> roleOf;
    std::function<std::optional<QString>()> tokenOf;

private:
    std::optional<QString> hookedToken() const;
    void connectAfresh();
    void doConnectMenuOrders();
    void open();
    void authorize();
    void receive(const QString& frame);
    void closeChannel();
    void scheduleMenuOrdersReconnect();

    std::optional<QString> token_;
    QString locale_ = "ar";
    /// Owns the channels, also those that are still closing.
    QObject channels_;
    QWebSocket* channel_ = nullptr;
    Stream<Json> messages_;
    Timer reconnectTimer_;
    Timer handshakeTimer_;
    Duration backOff_;
    /// Counts the connections begun, so that one begun before the last is not opened.
    quint64 attempts_ = 0;
    bool connected_ = false;
    bool connecting_ = false;
    bool wanted_ = false;
};

} // namespace vantrel
