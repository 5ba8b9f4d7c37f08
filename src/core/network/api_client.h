#pragma once

#include "core/config/api_constants.h"
#include "core/network/api_exception.h"
#include "core/network/http_headers.h"
#include "core/network/query_params.h"
#include "runtime/clock.h"
#include "runtime/json.h"

namespace vantrel {

class HttpClient;
class KeptAnswers;
class ServerHealthMonitor;
struct HttpAnswer;
struct HttpRequest;

struct GetOptions {
    QueryParams queryParams = {};
    /// Keeps the answer, and reuses it when the server says that it has not changed.
    bool conditional = false;
    /// Called after a successful answer.
    std::function<void(const HttpHeaders&)> onHeaders = {};
    bool skipAuthRetry = false;
};

struct PostOptions {
    /// Null sends no body.
    Json body = nullptr;
    /// Added over the standard headers.
    HttpHeaders headers = {};
    QueryParams queryParams = {};
    bool skipAuthRetry = false;
};

/// The one client of the back office's REST interface. A call gives the answer's JSON object, or throws
/// `ApiException`, `NetworkException` or `TimeoutException`. A write leaves the device once; it is sent again only
/// after a 401 and a token refresh.
///
///     const Json reply = co_await api_.get("/dashboard/floors", {.queryParams = {{"branch", id}, {"page", 2}}});
///
/// A large answer is parsed on a worker and moved to the caller. Move it on into `runOnWorker` to read and free it
/// there; `withTimeout` and `share` would copy it.
class ApiClient {
public:
    static constexpr Duration readTimeout = 20s;
    static constexpr Duration writeTimeout = 60s;

    explicit ApiClient(ServerHealthMonitor& health);
    ~ApiClient();

    Task<Json> get(QString path, GetOptions options = {});
    /// A conditional GET whose answer is shared with the kept one: an answer that has not changed is the very object
    /// that it was before, so a caller can tell so without reading it again.
    Task<std::shared_ptr<const Json>> getShared(QString path, GetOptions options = {});
    Task<Json> post(QString path, PostOptions options = {});
    Task<Json> put(QString path, Json body);
    /// A `put` whose answer tells only whether it was taken: a refusal throws, as `throwIfRefused` would, and the
    /// answer is read and freed off the UI thread.
    Task<> putChecked(QString path, Json body);
    /// One attempt: no token refresh and no hooks.
    Task<QByteArray> download(QString path, QueryParams queryParams = {}, std::optional<Duration> timeout = {});

    /// Also forgets the kept answers. Requests in flight are neither kept nor retried afterwards.
    void clearToken();

    /// Sent raw as "Authorization".
    std::optional<QString> authToken;

    std::function<Task<std::optional<QString>>()> tokenRefresher;
    std::function<void(const QString& token)> onTokenRefreshed;
    std::function<void()> onWriteForbidden;
    std::function<void()> onModuleMissing;

private:
    struct Call;

    static Call callOf(const QString& path, GetOptions options);

    Task<Json> sendWithRetry(Call call);
    Task<std::shared_ptr<const Json>> sendShared(Call call);
    /// The server's answer, sent again once after a refused token has been refreshed.
    Task<HttpAnswer> answerTo(Call call);
    Task<Json> read(HttpAnswer answer);
    void noteFailure(const ApiException& error) const;
    Task<HttpAnswer> conditionalAttempt(Call call);
    Task<HttpAnswer> attempt(Call call);
    HttpRequest requestFor(const Call& call) const;
    Task<std::optional<QString>> refreshToken(std::optional<QString> refused);
    Task<std::optional<QString>> fetchAndStoreToken();

    ServerHealthMonitor& health_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<KeptAnswers> keptAnswers_;
    std::optional<Future<std::optional<QString>>> refreshInFlight_;
    std::optional<QString> lastRefreshedToken_;
    int cacheGeneration_ = 0;
};

} // namespace vantrel
