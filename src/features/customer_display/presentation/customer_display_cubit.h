#pragma once

#include "features/customer_display/presentation/view_state.h"
#include "runtime/bloc.h"

#include <deque>

namespace vantrel::customer_display {

struct CdMessageArrived {
    QString text;
    bool operator==(const CdMessageArrived&) const = default;
};

using CustomerDisplayEvent = std::variant<CdMessageArrived>;

/// Turns the till's messages into what the customer's window shows. Messages are read one after another in the order
/// they came; a long one (a promotion image) is read off the UI thread.
class CustomerDisplayCubit : public Bloc<CustomerDisplayEvent, CustomerDisplayViewState> {
public:
    /// Texts longer than this are read on a worker.
    static constexpr qsizetype longMessage = 50'000;

    CustomerDisplayCubit() = default;

    /// One message from the till. Never fails.
    void onData(const QString& text) { add(CdMessageArrived{text}); }

    /// Whether a message is still being read: for tests and the bench.
    bool isReading() const { return reading_; }

private:
    void handle(CustomerDisplayEvent event) override;
    Task<> readAll();

    std::deque<QString> waiting_;
    CdImageCaches caches_;
    bool reading_ = false;
    /// A read on a worker that ends after the window has gone touches nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

} // namespace vantrel::customer_display
