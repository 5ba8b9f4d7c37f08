#include "core/network/api_client.h"

#include "core/network/answer_reader.h"
#include "core/network/error_mapper.h"
#include "core/network/http_client.h"
#include "core/network/kept_answers.h"
#include "core/network/refusal.h"
#include "core/network/server_health_monitor.h"

namespace vantrel {
namespace {

QString buildUrl(const QString& path, const QueryParams& given)
{
    QueryParams params{{"locale", "ar"}};
    for (const QueryParam& param : given) {
        if (const auto known = std::ranges::find(params, param.key, &QueryParam::key); known != params.end())
            *known = param;
        else
            params.append(param);
    }

    QStringList pairs;
    for (const QueryParam& param : std::as_const(params)) {
        for (const QString& value : param.values)
            pairs.append(param.key + '=' + value);
    }
    return ApiConstants::prodBaseUrl() + path + '?' + pairs.join('&');
}

} // namespace

struct ApiClient::Call {
    QByteArray method;
    QString url;
    Duration timeout;
    QByteArray body = {};
    HttpHeaders headers = {};
    bool conditional = false;
    bool skipAuthRetry = false;
    std::function<void(const HttpHeaders&)> onHeaders = {};
};

ApiClient::Call ApiClient::callOf(const QString& path, GetOptions options)
{
    return {.method = "GET",
            .url = buildUrl(path, options.queryParams),
            .timeout = ApiClient::readTimeout,
            .conditional = options.conditional,
            .skipAuthRetry = options.skipAuthRetry,
            .onHeaders = std::move(options.onHeaders)};
}

ApiClient::ApiClient(ServerHealthMonitor& health)
    : health_(health), http_(std::make_unique<HttpClient>()), keptAnswers_(std::make_unique<KeptAnswers>())
{}

ApiClient::~ApiClient() = default;

Task<Json> ApiClient::get(QString path, GetOptions options)
{
    return sendWithRetry(callOf(path, std::move(options)));
}

Task<std::shared_ptr<const Json>> ApiClient::getShared(QString path, GetOptions options)
{
    options.conditional = true;
    return sendShared(callOf(path, std::move(options)));
}

Task<Json> ApiClient::post(QString path, PostOptions options)
{
    return sendWithRetry({.method = "POST",
                          .url = buildUrl(path, options.queryParams),
                          .timeout = writeTimeout,
                          .body = options.body.is_null() ? QByteArray{} : json::toBytes(options.body),
                          .headers = options.headers,
                          .skipAuthRetry = options.skipAuthRetry});
}

Task<Json> ApiClient::put(QString path, Json body)
{
    return sendWithRetry(
        {.method = "PUT", .url = buildUrl(path, {}), .timeout = writeTimeout, .body = json::toBytes(body)});
}

Task<> ApiClient::putChecked(QString path, Json body)
{
    HttpAnswer answer = co_await answerTo(
        {.method = "PUT", .url = buildUrl(path, {}), .timeout = writeTimeout, .body = json::toBytes(body)});
    std::optional<ApiException> refusal;
    try {
        refusal = co_await refusalOf(std::move(answer));
    } catch (const ApiException& error) {
        noteFailure(error);
        throw;
    }
    if (refusal)
        throw std::move(*refusal);
}

Task<QByteArray> ApiClient::download(QString path, QueryParams queryParams, std::optional<Duration> timeout)
{
    const Call call{.method = "GET", .url = buildUrl(path, queryParams), .timeout = timeout.value_or(readTimeout)};
    debugPrint("📤 GET (file) " + call.url);
    const HttpAnswer answer = co_await attempt(call);
    debugPrint(QString{"📥 STATUS: %1 · %2B"}.arg(answer.status).arg(answer.body.size()));

    if (answer.status != 200)
        co_await handleResponse(answer);
    if (answer.body.isEmpty())
        throw ApiException{"الملف المُستلم فارغ", answer.status};
    // A document in place of the file is the back office's refusal with status 200, or no answer at all: saving it
    // would report an export that did not happen. A web page is a proxy's or a portal's, never the file.
    const QString type = answer.headers.value("content-type");
    if (type.contains("application/json", Qt::CaseInsensitive)) {
        throwIfRefused(co_await handleResponse(answer));
        throw UnreadableAnswerException{"خطأ في الخادم (200): استجابة غير متوقعة", answer.status};
    }
    if (type.contains("text/html", Qt::CaseInsensitive))
        throw UnreadableAnswerException{"خطأ في الخادم (200): استجابة غير متوقعة", answer.status};
    co_return answer.body;
}

void ApiClient::clearToken()
{
    authToken.reset();
    refreshInFlight_.reset();
    lastRefreshedToken_.reset();
    keptAnswers_->clear();
    ++cacheGeneration_;
}

Task<Json> ApiClient::sendWithRetry(Call call)
{
    const int generation = cacheGeneration_;
    HttpAnswer answer = co_await answerTo(call);
    const HttpHeaders headers = answer.headers;
    Json object;
    // An answer that has not changed reads as it did, without reading its bytes again on a worker.
    if (const auto known = call.conditional ? keptAnswers_->decodedFor(call.url, answer) : nullptr) {
        object = *known;
    } else {
        const QByteArray body = answer.body;
        object = co_await read(std::move(answer));
        if (call.conditional && generation == cacheGeneration_)
            keptAnswers_->keepDecoded(call.url, body, object);
    }
    if (call.onHeaders)
        call.onHeaders(headers);
    co_return std::move(object);
}

Task<std::shared_ptr<const Json>> ApiClient::sendShared(Call call)
{
    const int generation = cacheGeneration_;
    HttpAnswer answer = co_await answerTo(call);
    const HttpHeaders headers = answer.headers;
    std::shared_ptr<const Json> object = keptAnswers_->decodedFor(call.url, answer);
    if (!object) {
        const QByteArray body = answer.body;
        object = std::make_shared<const Json>(co_await read(std::move(answer)));
        if (generation == cacheGeneration_)
            keptAnswers_->keepDecoded(call.url, body, object);
    }
    if (call.onHeaders)
        call.onHeaders(headers);
    co_return std::move(object);
}

Task<HttpAnswer> ApiClient::answerTo(Call call)
{
    debugPrint("📤 " + call.method + ' ' + call.url);
    const auto send = [&] { return call.conditional ? conditionalAttempt(call) : attempt(call); };
    const int generation = cacheGeneration_;
    const std::optional<QString> sentToken = authToken;
    HttpAnswer answer = co_await send();

    // After a sign-out the token may be another user's, who must not be made to repeat this request.
    if (answer.status == 401 && !call.skipAuthRetry && generation == cacheGeneration_) {
        const std::optional<QString> token = co_await refreshToken(sentToken);
        if (token && generation == cacheGeneration_) {
            if (onTokenRefreshed)
                onTokenRefreshed(*token);
            answer = co_await send();
            debugPrint("📥 STATUS (retry): " + QString::number(answer.status));
        }
    }

    if (answer.status == 403 && call.method != "GET" && onWriteForbidden)
        onWriteForbidden();
    co_return answer;
}

Task<Json> ApiClient::read(HttpAnswer answer)
{
    try {
        co_return co_await handleResponse(std::move(answer));
    } catch (const ApiException& error) {
        noteFailure(error);
        throw;
    }
}

void ApiClient::noteFailure(const ApiException& error) const
{
    if (ErrorMapper::isModuleNotInstalled(error) && onModuleMissing)
        onModuleMissing();
}

Task<std::optional<QString>> ApiClient::refreshToken(std::optional<QString> refused)
{
    if (!tokenRefresher)
        co_return std::nullopt;
    if (!refreshInFlight_ || refreshInFlight_->isReady()) {
        // A 401 that comes in just after the refresh which its neighbours caused shares that one too.
        if (authToken && authToken == lastRefreshedToken_ && authToken != refused)
            co_return std::as_const(authToken);
        refreshInFlight_ = share(fetchAndStoreToken());
    }
    const auto refresh = *refreshInFlight_;
    co_return co_await refresh;
}

Task<std::optional<QString>> ApiClient::fetchAndStoreToken()
{
    const int generation = cacheGeneration_;
    const std::optional<QString> token = co_await tokenRefresher();
    if (token && generation == cacheGeneration_)
        authToken = lastRefreshedToken_ = token;
    co_return token;
}

Task<HttpAnswer> ApiClient::conditionalAttempt(Call call)
{
    const int generation = cacheGeneration_;
    const std::optional<KeptAnswer> kept = keptAnswers_->find(call.url);
    if (kept)
        call.headers.insert("If-None-Match", kept->etag);

    HttpAnswer answer = co_await attempt(call);
    const bool mayKeep = generation == cacheGeneration_;
    if (answer.status == 304 && kept) {
        if (mayKeep)
            keptAnswers_->keep(*kept);
        co_return kept->inPlaceOf(answer);
    }
    if (answer.status == 200 && mayKeep) {
        if (auto fresh = KeptAnswer::from(call.url, answer))
            keptAnswers_->keep(std::move(*fresh));
        else
            keptAnswers_->forget(call.url);
    }
    co_return answer;
}

Task<HttpAnswer> ApiClient::attempt(Call call)
{
    const Duration start = monotonicNow();
    const auto report = [&](RequestOutcome outcome) { health_.record(monotonicNow() - start, outcome); };
    try {
        HttpAnswer answer = co_await http_->send(requestFor(call), {.total = call.timeout});
        report(RequestOutcome::Answered);
        co_return answer;
    } catch (const TimeoutException&) {
        report(RequestOutcome::TimedOut);
        throw;
    } catch (const NetworkException&) {
        report(RequestOutcome::Failed);
        throw;
    }
}

HttpRequest ApiClient::requestFor(const Call& call) const
{
    HttpHeaders headers{{"Content-Type", "application/json"}};
    if (authToken)
        headers.insert("Authorization", *authToken);
    headers.insert(call.headers);
    return {.method = call.method, .url = QUrl{call.url}, .headers = headers, .body = call.body};
}

} // namespace vantrel
