#include "features/sync/data/replay.h"

#include "core/network/error_mapper.h"
#include "core/network/refusal.h"
#include "features/orders/domain/booked_otherwise.h"
#include "features/orders/domain/order_values.h"

namespace vantrel::sync {
namespace {

bool containsAny(const QString& text, std::initializer_list<const char*> parts)
{
    return std::ranges::any_of(parts, [&](const char* part) { return text.contains(QString{part}); });
}

bool isClientError(const ApiException& error)
{
    return error.statusCode() >= 400 && error.statusCode() <= 499;
}

/// The back office itself said no, and would again. An answer that is not JSON comes from something in between.
bool isRefusedForGood(const std::exception& failure)
{
    const auto* error = dynamic_cast<const ApiException*>(&failure);
    if (!error || !isClientError(*error) || dynamic_cast<const UnreadableAnswerException*>(error))
        return false;
    const int status = error->statusCode();
    return status != 401 && status != 408 && status != 429;
}

/// The same test as for a sale paid again online: a queued sale may have been changed after a send whose answer was
/// lost, and the server answers its key with the order it booked then.
std::optional<BookedOtherwise> bookedOtherwise(const QueuedRequest& request, const Json& answer)
{
    const Json& booked = json::at(answer, "order");
    // An answer without a total tells nothing against the sale; the server accepted it.
    if (!request.total || !booked.is_object() || !orders::asNumber(json::at(booked, "total")))
        return std::nullopt;
    try {
        const orders::OrderModel order = orders::OrderModel::fromJson(booked);
        const bool payLater = json::at(json::at(request.body, "paymentData"), "type") == "pay-later";
        const auto total = orders::totalIfBookedOtherwise({.total = *request.total, .payLater = payLater}, order);
        if (!total)
            return std::nullopt;
        return BookedOtherwise{.orderNumber = order.orderId.value_or(order.id), .total = *total};
    } catch (const JsonError&) {
        // An order that cannot be read tells nothing against the sale; the server accepted it.
        return std::nullopt;
    }
}

Task<std::optional<BookedOtherwise>> replaySale(ApiClient& api, QueuedRequest request)
{
    PostOptions options{.body = request.body};
    if (!request.idempotencyKey.isEmpty())
        options.headers.insert("Idempotency-Key", request.idempotencyKey);
    const Json answer = co_await api.post("/dashboard/cashier/make-order", std::move(options));
    throwIfRefused(answer);
    co_return bookedOtherwise(request, answer);
}

Task<std::optional<BookedOtherwise>> replayConfirm(ApiClient& api, QueuedRequest request)
{
    const QString path = ApiConstants::cashierOrder(*request.confirmedOrderId) + "/confirm";
    try {
        throwIfRefused(co_await api.post(path, {.body = std::move(request.body)}));
    } catch (const ApiException& error) {
        if (!saysAlreadyConfirmed(error))
            throw;
    }
    co_return std::nullopt;
}

} // namespace

Task<std::optional<BookedOtherwise>> replay(ApiClient& api, QueuedRequest request)
{
    return request.isSale() ? replaySale(api, std::move(request)) : replayConfirm(api, std::move(request));
}

bool saysAlreadyConfirmed(const std::exception& failure)
{
    const auto* error = dynamic_cast<const ApiException*>(&failure);
    if (!error || !isClientError(*error) || !error->serverWords())
        return false;
    const QString words = error->serverWords()->toLower();
    return !containsAny(words, {"غير", "لم ", "سيتم", "not ", "n't"}) &&
           containsAny(
               words, {"already confirmed", "already paid", "مؤكد بالفعل", "مؤكدة بالفعل", "مدفوع بالفعل", "تم تأكيد"});
}

RowOutcome outcomeOfFailure(const std::exception& failure, bool isSale, int retryCount)
{
    const QString sentence = ErrorMapper::friendly(failure);
    if (ErrorMapper::neverReachedServer(failure))
        return {row_status::failed, sentence, retryCount};
    if (isRefusedForGood(failure))
        return {row_status::failed, sentence, maxRetries};
    const bool mayBeRecorded = isSale && ErrorMapper::isTransportFailure(failure);
    return {mayBeRecorded ? row_status::needsReview : row_status::failed, sentence, retryCount + 1};
}

} // namespace vantrel::sync
