/*
 * Holds one web socket to the order feed and opens it again, after growing pauses, whenever it is
 * lost. An attempt goes from `doConnectMenuOrders` through the TLS wait to `open`, then to
 * `authorize` once the handshake is done, and `receive` marks the feed connected when the server
 * confirms. Each loss leads to `scheduleMenuOrdersReconnect`, which closes the socket and starts
 * the timer for the next attempt. `closeChannel` resets the flags, so it has to run before a new
 * attempt sets them.
 */
#include "core/network/web_socket_client.h"

#include "core/auth/roles.h"
#include "core/config/api_constants.h"
#include "core/network/tls_warm_up.h"

#include <QNetworkRequest>
#include <QWebSocket>

namespace vantrel {
namespace {

constexpr Duration firstBackOff = 5s;
constexpr Duration longestBackOff = 60s;
/// Qt has no limit of its own, and a handshake that never ended would keep the feed away for good.
constexpr Duration handshakeLimit = 30s;

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
const auto errorSignal = &QWebSocket::errorOccurred;
#else
const auto errorSignal = qOverload<QAbstractSocket::SocketError>(&QWebSocket::error);
#endif

} // namespace

WebSocketClient::WebSocketClient() : backOff_(firstBackOff) {}

WebSocketClient::~WebSocketClient()
{
    closeChannel();
}

void WebSocketClient::connectMenuOrders(const QString& token, const QString& locale)
{
    const QString current = hookedToken().value_or(token);
    if (connecting_ || (connected_ && current == token_))
        return;
    token_ = current;
    locale_ = locale;
    wanted_ = true;
    connectAfresh();
}

void WebSocketClient::updateToken(const QString& token)
{
    if (token == token_)
        return;
    token_ = token;
    if (wanted_)
        connectAfresh();
}

void WebSocketClient::disconnect()
{
    wanted_ = false;
    reconnectTimer_.stop();
    closeChannel();
}

std::optional<QString> WebSocketClient::boardLayoutFor(const std::optional<QString>& role)
{
    if (Roles::isChef(role))
        return "chef-layout";
    if (Roles::isDriver(role))
        return "driver-layout";
    return std::nullopt;
}

std::optional<QString> WebSocketClient::hookedToken() const
{
    return tokenOf ? tokenOf() : std::nullopt;
}

void WebSocketClient::connectAfresh()
{
    reconnectTimer_.stop();
    backOff_ = firstBackOff;
    doConnectMenuOrders();
}

void WebSocketClient::doConnectMenuOrders()
{
    // Asked again at each attempt, so a retry after a long pause uses the token of that moment.
    if (const auto token = hookedToken())
        token_ = token;
    closeChannel();
    // Set before the TLS wait, as the callback may run within the call and opens nothing unless
    // this is true.
    connecting_ = true;
    const quint64 attempt = ++attempts_;
    whenTlsIsReady(&channels_, [this, attempt] {
        // Closed or begun again meanwhile.
        if (attempt == attempts_ && connecting_)
            open();
    });
}

void WebSocketClient::open()
{
    channel_ = new QWebSocket{ApiConstants::appOrigin(), QWebSocketProtocol::VersionLatest, &channels_};
    const auto lost = [this] { scheduleMenuOrdersReconnect(); };
    QObject::connect(channel_, &QWebSocket::connected, &channels_, [this] { authorize(); });
    QObject::connect(channel_, &QWebSocket::textMessageReceived, &channels_,
                     [this](const QString& frame) { receive(frame); });
    // A broken connection can give both signals. The first one cuts the socket's connections in
    // `closeChannel`, so one loss doubles the pause once.
    QObject::connect(channel_, &QWebSocket::disconnected, &channels_, lost);
    QObject::connect(channel_, errorSignal, &channels_, lost);
    handshakeTimer_.start(handshakeLimit, lost);

    QNetworkRequest request{QUrl{ApiConstants::prodWsUrl() + "/socket/dashboard/orders"}};
    request.setRawHeader("Authorization", token_->toUtf8());
    channel_->open(request);
}

void WebSocketClient::authorize()
{
    handshakeTimer_.stop();
    connecting_ = false;

    Json message{{"type", "authorize"}, {"token", token_}, {"locale", locale_}};
    if (const auto layout = boardLayoutFor(roleOf ? roleOf() : std::nullopt))
        message["layout"] = *layout;
    channel_->sendTextMessage(json::encode(message));
}

void WebSocketClient::receive(const QString& frame)
{
    auto message = json::tryParse(frame);
    if (!message || !message->is_object())
        return;
    if (json::at(*message, "success") == true && json::at(*message, "status") == "Authorized") {
        connected_ = true;
        // The pause goes back to 5 s only here, not when the handshake ends, so a server that
        // accepts and then drops the connection is still tried less and less often.
        backOff_ = firstBackOff;
    }
    messages_.emit(std::move(*message));
}

void WebSocketClient::closeChannel()
{
    connected_ = false;
    connecting_ = false;
    handshakeTimer_.stop();
    // The pointer is cleared and the signals are cut before the deletion, else the old socket's
    // closing would count as a loss and start another attempt.
    if (QWebSocket* const old = std::exchange(channel_, nullptr)) {
        // It may be in the middle of one of its own signals; deleting it says goodbye to the server.
        old->disconnect(&channels_);
        old->deleteLater();
    }
}

void WebSocketClient::scheduleMenuOrdersReconnect()
{
    closeChannel();
    reconnectTimer_.start(backOff_, [this] { doConnectMenuOrders(); });
    // The pauses run 5, 10, 20, 40 and then 60 s, as 80 is cut to the longest.
    backOff_ = std::min(backOff_ * 2, longestBackOff);
}

} // namespace vantrel
