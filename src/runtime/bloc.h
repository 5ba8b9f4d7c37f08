#pragma once

#include "runtime/reactive.h"
#include "runtime/stream.h"
#include "runtime/task.h"

#include <variant>

namespace vantrel {

/// A state holder: takes events (a `std::variant`) and publishes immutable states. Handlers start in the order of
/// their events and do not wait for one another.
///
///     void CartBloc::handle(CartEvent event)
///     {
///         dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
///     }
template <typename EventType, typename StateType>
class Bloc {
public:
    using Event = EventType;
    using State = StateType;

    Bloc(const Bloc&) = delete;
    Bloc& operator=(const Bloc&) = delete;
    virtual ~Bloc() = default;

    /// A binding that reads this follows it. Copy what you need before a `co_await` or an `emit`.
    const State& state() const { return state_.get(); }

    /// Every new state, in order.
    const Stream<State>& stream() const { return stream_; }

    /// Ignored once closed.
    void add(Event event)
    {
        if (!isClosed())
            events_.emit(std::move(event));
    }

    /// Ends the state holder of a page: events are ignored from now on, and handlers waiting in `whileOpen` never
    /// resume. Work they started in a repository runs on.
    void close()
    {
        life_.reset();
        handling_ = {};
    }

    bool isClosed() const { return !life_; }

    /// The first state from now on that satisfies `accept`.
    Task<State> firstWhere(std::function<bool(const State&)> accept) const
    {
        const Completer<State> found;
        const Subscription watch = stream_.listen([found, accept](const State& state) {
            if (accept(state))
                found.complete(state);
        });
        co_return co_await found.future();
    }

protected:
    explicit Bloc(State initial = {})
        : state_(std::move(initial)), handling_(events_.listen([this](const Event& event) { handle(event); }))
    {}

    virtual void handle(Event event) = 0;

    /// The task's outcome; the handler that awaits it is unwound instead, touching nothing, once this state holder
    /// is closed or destroyed.
    template <typename T>
    Task<T> whileOpen(Task<T> task) const
    {
        return whileAlive(life_.get(), std::move(task));
    }

    /// Calls `handler` with the event's own type. A handler returns nothing or a task.
    template <typename Handler>
    static void dispatch(Event event, Handler handler)
    {
        std::visit(
            [&]<typename Case>(Case& held) {
                if constexpr (std::is_void_v<std::invoke_result_t<Handler, Case>>)
                    handler(std::move(held));
                else
                    spawn(handler(std::move(held)));
            },
            event);
    }

    /// A state equal to the current one is not published.
    void emit(State state)
    {
        if (!isClosed() && state_.set(std::move(state)))
            stream_.emit(state_.get());
    }

    /// Emits a copy of the current state with `change` applied to it.
    template <typename Change>
    void emitWith(Change change)
    {
        State next = state();
        change(next);
        emit(std::move(next));
    }

private:
    std::unique_ptr<QObject> life_ = std::make_unique<QObject>();
    Var<State> state_;
    Stream<State> stream_;
    Stream<Event> events_;
    Subscription handling_;
};

} // namespace vantrel
