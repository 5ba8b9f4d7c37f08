#pragma once

#include "core/network/api_exception.h"
#include "core/network/http_message.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <variant>

class QNetworkAccessManager;
class QNetworkReply;

namespace vantrel {

/// The part of `HttpClient` that lives on the network thread: one request, sent once, and its answer.
class HttpTransport : public QObject {
public:
    using Id = quint64;
    using Outcome = std::variant<HttpAnswer, NetworkException>;

    /// Called on the network thread.
    struct Observer {
        std::function<void()> connected;
        std::function<void(Outcome)> finished;
    };

    ~HttpTransport() override;

    void start(Id id, const HttpRequest& request, const Observer& observer);
    /// Frees the request's connection, and tells its observer nothing. Does nothing when it has ended.
    void abandon(Id id);

private:
    QNetworkAccessManager& managerWithRoom();

    QHash<Id, QNetworkReply*> replies_;
    QList<QNetworkAccessManager*> managers_;
};

} // namespace vantrel
