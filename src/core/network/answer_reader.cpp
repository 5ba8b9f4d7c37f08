#include "core/network/answer_reader.h"

#include "core/network/api_exception.h"
#include "core/network/refusal.h"
#include "runtime/worker.h"

#include <QScopeGuard>

namespace vantrel {
namespace {

/// Reading a body and freeing what it gave costs the UI thread about a hundred instructions a byte; handing it to a
/// worker and taking the result back costs it some fifteen to twenty thousand, whatever the size, but the answer then
/// waits for a free worker, which during the start is busy with the fonts, the plugins and the menu: a start whose
/// answers were all read on a worker took milliseconds longer. So an answer for its caller to read is read in place
/// up to this size, and one that its caller only checks for a refusal, all but the smallest, on a worker.
constexpr qsizetype largestBodyReadInPlace = 50'000;
constexpr qsizetype largestCheckedBodyReadInPlace = 256;
/// Larger bodies are read out of turn, as they may take a worker a while.
constexpr qsizetype largestBodyReadInTurn = 50'000;

bool mayBeJson(const HttpAnswer& answer)
{
    if (answer.headers.value("content-type").contains("application/json", Qt::CaseInsensitive))
        return true;
    const QByteArrayView text = QByteArrayView{answer.body}.trimmed();
    return text.startsWith('{') || text.startsWith('[');
}

Json decodeJsonMap(const HttpAnswer& answer)
{
    try {
        Json decoded = json::parse(answer.body);
        json::expectObject(decoded, "body");
        return decoded;
    } catch (const JsonError& error) {
        throw UnreadableAnswerException{"فشل تحليل الاستجابة: " + error.message(), answer.status};
    }
}

Json objectOf(const HttpAnswer& answer)
{
    const QString status = QString::number(answer.status);
    if (!mayBeJson(answer))
        throw UnreadableAnswerException{"خطأ في الخادم (" + status + "): استجابة غير متوقعة", answer.status};

    Json object = decodeJsonMap(answer);
    if (answer.status == 200 || answer.status == 201)
        return object;

    const auto message = json::textOf(json::firstOf(object, {"message", "error"}));
    if (answer.status == 401)
        throw UnauthorizedException{message.value_or("Unauthorized"), message};
    throw ApiException{message.value_or("Unknown error (" + status + ")"), answer.status, message};
}

/// The answers read in turn that have not reached their callers yet; UI thread only.
struct Line {
    int waiting = 0;
    /// Done once the last of them has reached its caller.
    std::optional<Future<>> last;
};

Line& answersInLine()
{
    static Line line;
    return line;
}

/// What `read` makes of `answer`. Answers of up to `largestBodyReadInTurn` reach their callers in the order in which
/// they came, as when each was read in place the moment it came, even though most of them are read on a worker.
template <typename Read, typename T = std::invoke_result_t<Read&, const HttpAnswer&>>
Task<T> readAnswer(HttpAnswer answer, Read read, qsizetype largestReadInPlace)
{
    const qsizetype size = answer.body.size();
    const auto onWorker = [&] { return runOnWorker([answer = std::move(answer), read] { return read(answer); }); };
    if (size > largestBodyReadInTurn)
        co_return co_await onWorker();

    Line& line = answersInLine();
    if (line.waiting == 0 && size <= largestReadInPlace)
        co_return read(answer);

    const std::optional<Future<>> before = line.waiting > 0 ? line.last : std::nullopt;
    const Completer<> reached;
    ++line.waiting;
    line.last = reached.future();
    // Also when the caller is gone, so that the answers after this one do not wait for it.
    const auto leave = qScopeGuard([&line, reached] {
        --line.waiting;
        reached.complete();
    });

    std::optional<T> result;
    std::exception_ptr failure;
    try {
        if (size <= largestReadInPlace)
            result.emplace(read(answer));
        else
            result.emplace(co_await onWorker());
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (before && !before->isReady())
        co_await *before;
    if (failure)
        std::rethrow_exception(failure);
    co_return std::move(*result);
}

} // namespace

Task<Json> handleResponse(HttpAnswer answer)
{
    co_return co_await readAnswer(std::move(answer), &objectOf, largestBodyReadInPlace);
}

Task<std::optional<ApiException>> refusalOf(HttpAnswer answer)
{
    co_return co_await readAnswer(
        std::move(answer), [](const HttpAnswer& given) { return refusalIn(objectOf(given)); },
        largestCheckedBodyReadInPlace);
}

} // namespace vantrel
