#include "features/printer/data/encoding/receipt_encoder_isolate.h"

#include "runtime/clock.h"

namespace vantrel::printer {
namespace {

/// Includes the wait behind earlier jobs.
constexpr Duration replyTimeout = 12s;

} // namespace

ReceiptEncoderIsolate::ReceiptEncoderIsolate(Encoder encoder) : encoder_(std::move(encoder)) {}

Task<QByteArray> ReceiptEncoderIsolate::encode(ReceiptEncodeJob job)
{
    const auto work = [encoder = encoder_, job = std::move(job)] { return encoder(job); };
    try {
        co_return co_await withTimeout(worker_.run(work), replyTimeout);
    } catch (const TimeoutException&) {
        // The late reply is dropped; the job runs again below.
    } catch (const std::exception&) {
        co_return QByteArray{};
    }
    co_return co_await runOnWorker(work);
}

} // namespace vantrel::printer
