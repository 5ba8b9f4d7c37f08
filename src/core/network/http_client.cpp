/*
 * Sends a request through a transport that lives on its own thread, while the caller's coroutine
 * waits without blocking. `send` repeats `exchange` for each redirect under one overall time
 * limit. Each `exchange` posts the start to the transport and waits on a completer that the
 * transport's posted outcome or a timer settles. A network failure crosses the threads as a value
 * and is thrown only on the caller's side.
 */
#include "core/network/http_client.h"

#include "core/network/http_transport.h"

#include <QScopeGuard>

namespace vantrel {
namespace {

constexpr int maxRedirects = 5;

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

bool haveSameOrigin(const QUrl& one, const QUrl& other)
{
    // A left-out port equals the scheme's default, so an https address without a port and one with
    // 443 have the same origin.
    const int defaultPort = one.scheme() == "https" ? 443 : 80;
    return one.scheme() == other.scheme() && one.host() == other.host() &&
           one.port(defaultPort) == other.port(defaultPort);
}

/// The request that `answer` asks for in place of this one, when it may be followed.
std::optional<HttpRequest> redirected(HttpRequest request, const HttpAnswer& answer)
{
    const bool isRedirect = QList{301, 302, 303, 307, 308}.contains(answer.status);
    if (!isRedirect || request.isWrite() || !answer.headers.contains("location"))
        return std::nullopt;

    const QUrl target = request.url.resolved(QUrl{answer.headers.value("location")});
    // An answer reached over https may not lead on to plain http; the redirect itself is then
    // returned to the caller.
    if (!isWebAddress(target) || (request.url.scheme() == "https" && target.scheme() != "https"))
        return std::nullopt;
    // The changed request is the one carried into the next hop, so a removed token stays away even
    // if a later redirect leads back.
    if (!haveSameOrigin(request.url, target))
        request.headers.remove("Authorization");
    request.url = target;
    return request;
}

} // namespace

/// One request in flight, as the UI thread sees it. The network thread holds it only weakly, and reaches it through
/// posted jobs.
struct HttpClient::Exchange {
    Completer<HttpTransport::Outcome> outcome;
    Timer totalTimer;
    Timer connectTimer;

    static HttpTransport::Observer observer(const std::weak_ptr<Exchange>& weak)
    {
        // These callbacks run on the network thread. Posting moves the work to the thread that
        // owns the timers, and an exchange that has already ended is simply not found.
        const auto connected = [weak] {
            post([weak] {
                if (const auto exchange = weak.lock())
                    exchange->connectTimer.stop();
            });
        };
        const auto finished = [weak](HttpTransport::Outcome outcome) {
            post([weak, outcome = std::move(outcome)] {
                if (const auto exchange = weak.lock())
                    exchange->outcome.complete(outcome);
            });
        };
        return {connected, finished};
    }
};

HttpClient::HttpClient() : transport_(new HttpTransport)
{
    thread_.setObjectName("network");
    transport_->moveToThread(&thread_);
    // The transport must be deleted on its own thread, which `finished` still allows; the
    // destructor's `wait` returns after that.
    QObject::connect(&thread_, &QThread::finished, transport_, &QObject::deleteLater);
    thread_.start();
}

HttpClient::~HttpClient()
{
    thread_.quit();
    thread_.wait();
}

Task<HttpAnswer> HttpClient::send(HttpRequest request, Limits limits)
{
    if (!isWebAddress(request.url))
        throw NetworkException{NetworkException::Kind::Unusable, "not a web address"};

    const Duration deadline = monotonicNow() + limits.total;
    for (int redirects = 0;; ++redirects) {
        HttpAnswer answer = co_await exchange(request, limits);
        auto next = redirected(request, answer);
        // Five redirects are followed, so at most six requests go out; a sixth redirect is
        // returned as the answer.
        if (!next || redirects == maxRedirects)
            co_return answer;
        request = std::move(*next);
        // With 20 s in all and 8 s spent, the next hop gets 12 s. The limit for connecting starts
        // afresh each time.
        limits.total = std::max(deadline - monotonicNow(), 0ms);
    }
}

Task<HttpAnswer> HttpClient::exchange(HttpRequest request, Limits limits)
{
    const auto pending = std::make_shared<Exchange>();
    // Captures the completer alone: holding `pending` would let the exchange own itself through
    // its timers.
    const auto giveUp = [outcome = pending->outcome] { outcome.fail(TimeoutException{}); };
    pending->totalTimer.start(limits.total, giveUp);
    if (limits.toConnect)
        pending->connectTimer.start(*limits.toConnect, giveUp);

    const HttpTransport::Id id = ++lastId_;
    QMetaObject::invokeMethod(transport_,
                              [transport = transport_, id, request, observer = Exchange::observer(pending)] {
                                  transport->start(id, request, observer);
                              });
    // Runs on every way out, a time-out included. After a normal end the transport no longer knows
    // the id, and `abandon` does nothing.
    const auto freeConnection = qScopeGuard([transport = QPointer{transport_}, id] {
        if (transport)
            QMetaObject::invokeMethod(transport.data(), [transport, id] { transport->abandon(id); });
    });

    HttpTransport::Outcome outcome = co_await pending->outcome.future();
    if (const auto* const failure = std::get_if<NetworkException>(&outcome))
        throw *failure;
    co_return std::get<HttpAnswer>(std::move(outcome));
}

} // namespace vantrel
