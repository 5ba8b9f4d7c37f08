#include "core/network/answer_reader.h"

#include "core/network/api_exception.h"
#include "runtime/worker.h"

namespace vantrel {
namespace {

constexpr qsizetype largestBodyReadInPlace = 50'000;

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

} // namespace

Task<Json> handleResponse(HttpAnswer answer)
{
    if (answer.body.size() <= largestBodyReadInPlace)
        co_return objectOf(answer);
    co_return co_await runOnWorker([answer = std::move(answer)] { return objectOf(answer); });
}

} // namespace vantrel
