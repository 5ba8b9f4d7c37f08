/*
 * Reads queued message texts one at a time in arrival order, since each reading starts from the
 * caches the one before it left.
 */
#include "features/customer_display/presentation/customer_display_cubit.h"

#include "runtime/worker.h"

namespace vantrel::customer_display {

void CustomerDisplayCubit::handle(CustomerDisplayEvent event)
{
    waiting_.push_back(std::move(std::get<CdMessageArrived>(event).text));
    // A running reader picks the new text up in its own loop; a second one could overtake it.
    if (!reading_)
        spawn(readAll());
}

Task<> CustomerDisplayCubit::readAll()
{
    reading_ = true;
    const std::weak_ptr<int> alive = alive_;
    while (!waiting_.empty()) {
        const QString text = std::move(waiting_.front());
        waiting_.pop_front();
        CdReading reading;
        if (text.size() > longMessage) {
            try {
                reading =
                    co_await runOnWorker([text, caches = caches_] { return readCustomerDisplayMessage(text, caches); });
            } catch (...) {
                // The cubit may have been destroyed during the wait, so check before touching
                // members; a failed text is dropped and `caches_` stays as it was.
                if (alive.expired())
                    co_return;
                continue;
            }
            if (alive.expired())
                co_return;
        } else {
            reading = readCustomerDisplayMessage(text, caches_);
        }
        caches_ = std::move(reading.caches);
        if (reading.state)
            emit(std::move(*reading.state));
    }
    reading_ = false;
}

} // namespace vantrel::customer_display
