#include "core/network/http_transport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace vantrel {
namespace {

/// Qt's limit for one manager; further requests would wait behind these.
constexpr int connectionsPerHost = 6;

/// Qt sends a request again when the server closes without answering, unless its body cannot be rewound.
class OneWayBody : public QIODevice {
public:
    OneWayBody(QByteArray bytes, std::shared_ptr<bool> wasRead)
        : unread_(std::move(bytes)), wasRead_(std::move(wasRead))
    {
        QIODevice::open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return unread_.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        *wasRead_ = true;
        if (unread_.isEmpty())
            return -1;
        const qint64 size = std::min<qint64>(maxSize, unread_.size());
        std::copy_n(unread_.constData(), size, data);
        unread_.remove(0, size);
        return size;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray unread_;
    std::shared_ptr<bool> wasRead_;
};

QNetworkRequest toQt(const HttpRequest& request)
{
    QNetworkRequest result{request.url};
    for (auto header = request.headers.begin(); header != request.headers.end(); ++header)
        result.setRawHeader(header.key().toUtf8(), header.value().toUtf8());
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // HTTP/2 has its own rules for sending again, and puts every request on one connection that may be dead.
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (request.isWrite()) {
        result.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        result.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    }
    return result;
}

/// Nothing for the codes that only restate the status of an answer.
std::optional<NetworkException::Kind> failureKind(QNetworkReply::NetworkError error, bool hasStatus, bool wasSent)
{
    using enum NetworkException::Kind;
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::UnknownNetworkError: // An unreachable network, or no route to the host.
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError: return wasSent || hasStatus ? SocketFailed : NeverReached;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError: return SocketFailed;
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProtocolUnknownError: return wasSent ? BrokenAnswer : Unusable;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::ProtocolFailure: return BrokenAnswer;
    default: return hasStatus ? std::nullopt : std::optional{BrokenAnswer};
    }
}

HttpTransport::Outcome outcomeOf(QNetworkReply& reply, bool wasSent)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (const auto kind = failureKind(reply.error(), status > 0, wasSent))
        return NetworkException{*kind, reply.errorString()};

    HttpAnswer answer{.status = status, .body = reply.readAll()};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        answer.headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    return answer;
}

} // namespace

HttpTransport::~HttpTransport()
{
    for (const Id id : replies_.keys())
        abandon(id);
}

void HttpTransport::start(Id id, const HttpRequest& request, const Observer& observer)
{
    const auto wasSent = std::make_shared<bool>(false);
    QNetworkAccessManager& manager = managerWithRoom();
    QNetworkReply* reply = nullptr;
    if (request.isWrite()) {
        auto* const body = new OneWayBody{request.body, wasSent};
        reply = manager.sendCustomRequest(toQt(request), request.method, body);
        body->setParent(reply);
    } else {
        reply = manager.get(toQt(request));
    }
    replies_.insert(id, reply);

    connect(reply, &QNetworkReply::requestSent, this, [wasSent, observer] {
        *wasSent = true;
        observer.connected();
    });
    connect(reply, &QNetworkReply::finished, this, [this, id, reply, wasSent, observer] {
        replies_.remove(id);
        reply->deleteLater();
        observer.finished(outcomeOf(*reply, *wasSent));
    });
}

void HttpTransport::abandon(Id id)
{
    if (QNetworkReply* const reply = replies_.take(id)) {
        reply->disconnect(this);
        // Going, a reply cancels its request and frees the connection. `abort` would report an error of its own, and
        // Qt takes only one: an error answer's may already have been reported, its end still on its way.
        reply->deleteLater();
    }
}

QNetworkAccessManager& HttpTransport::managerWithRoom()
{
    for (QNetworkAccessManager* const manager : std::as_const(managers_)) {
        if (std::ranges::count(std::as_const(replies_), manager, &QNetworkReply::manager) < connectionsPerHost)
            return *manager;
    }
    return *managers_.emplace_back(new QNetworkAccessManager{this});
}

} // namespace vantrel
