#pragma once

#include "runtime/event_queue.h"
#include "runtime/reactive.h"

#include <QObject>

#include <memory>
#include <vector>

namespace vantrel {

/// Listening ends when this is destroyed, reassigned or cancelled; what was still queued for it is dropped.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void cancel() { listener_.reset(); }
    bool isActive() const { return listener_ != nullptr; }

    /// Keeps listening for as long as `guard` lives.
    void endWith(QObject* guard) &&
    {
        struct Holder : QObject {
            using QObject::QObject;
            std::shared_ptr<void> listener;
        };
        (new Holder(guard))->listener = std::move(listener_);
    }

private:
    std::shared_ptr<void> listener_;
};

/// A broadcast stream; `Stream<>` announces without payload. Delivery is queued and in order, a late listener sees
/// only later values, and one listener's failure reaches nobody else. Hand it out as a const reference.
template <typename... Payload>
class Stream {
public:
    using Listener = std::function<void(const Payload&...)>;

    Subscription listen(Listener listener) const
    {
        auto shared = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(shared);
        return Subscription{std::move(shared)};
    }

    void listen(QObject* guard, Listener listener) const { listen(std::move(listener)).endWith(guard); }

    /// Makes the binding that calls this rerun after each announcement: for views that read a repository directly.
    void track() const { announced_.track(); }

    void emit(Payload... payload)
    {
        announced_.notify();
        std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
        if (listeners_.empty())
            return;
        post([listeners = listeners_, ... payload = std::move(payload)] {
            for (const auto& weak : listeners) {
                if (const auto listener = weak.lock())
                    runGuarded([&] { (*listener)(payload...); });
            }
        });
    }

private:
    mutable std::vector<std::weak_ptr<Listener>> listeners_;
    Observable announced_;
};

} // namespace vantrel
