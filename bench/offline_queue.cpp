/*
 * Times the queue of unsent sales: adding one to a queue that already holds 500, then sending the
 * whole queue to the office. The replay comes last because it empties the queue that the first
 * measurement relies on.
 */
#include "bench.h"

#include "core/network/api_client.h"
#include "features/sync/domain/sync_repository.h"
#include "support/till.h"

using namespace vantrel;
using namespace vantrel::test;

namespace {

constexpr int queuedSales = 500;
constexpr int timedEnqueues = 21;

// The number makes each sale distinct: 7 gives local_7, key-local_7 and receipt 1007. Three more
// items join those that cashSale already has.
sync::QueuedSale saleNumber(int number)
{
    Json body = sample::cashSale();
    for (const char* product : {sample::water, sample::lambKebab, sample::grillPlatter})
        body["items"].push_back(sample::cashSale(product)["items"].front());
    const QString id = "local_" + QString::number(number);
    return {.idempotencyKey = "key-" + id, .localId = id, .body = body, .receiptNo = 1000 + number, .total = 174.25};
}

} // namespace

VANTREL_BENCH(queue)
{
    Till till{{.keepAlive = true}};
    till.start();
    auto& queue = sl.get<sync::SyncRepository>();
    for (int number = 0; number < queuedSales; ++number)
        await(queue.enqueuePendingOrder(saleNumber(number)));

    std::vector<double> enqueues;
    const sync::QueuedSale oneMore = saleNumber(queuedSales);
    for (int round = 0; round < timedEnqueues; ++round) {
        enqueues.push_back(bench::millisecondsOf([&] { await(queue.enqueuePendingOrder(oneMore)); }));
        // Removed outside the timed part, so every round adds to a queue of exactly 500.
        await(queue.deletePendingOrder(oneMore.localId));
    }
    bench::report("queue_enqueue_ms", bench::percentile(enqueues, 0.5), "ms", 30);

    sl.get<ApiClient>().authToken = till.office.tokenFor();
    const double replay = bench::millisecondsOf([&] { await(queue.syncPendingOrders()); });
    // Also catches an extra sale left over from the timing rounds, since 501 orders would not
    // match.
    if (till.office.state().orders.size() != queuedSales || queue.unsyncedCount() != 0)
        throw Error{"The replay did not book every sale"};
    bench::report("queue_replay_ms", replay, "ms", 5000);
}
