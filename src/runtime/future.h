#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace vantrel {

/// Unwinds a coroutine whose owner is gone, or whose program is ending. Deliberately not a `std::exception`, so that
/// it passes every handler.
struct Cancelled {};

namespace detail {

/// One suspended coroutine. All of them are known, so that `cancelPendingWork` can unwind them.
class Suspension {
public:
    bool begin(std::coroutine_handle<> coroutine, std::vector<std::uint64_t>& waiting);
    void throwIfCancelled() const;

    static void resumeLater(std::uint64_t id);
    static void cancelAll();

private:
    std::coroutine_handle<> coroutine_;
    bool cancelled_ = false;
};

template <typename T>
struct FutureState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::exception_ptr error;
    std::vector<std::uint64_t> waiting;

    bool done() const { return value.has_value() || error; }
};

} // namespace detail

/// A result that any number of coroutines can await. Every wait in the program ends in one of these.
template <typename T = void>
class Future {
public:
    explicit Future(std::shared_ptr<detail::FutureState<T>> state) : state_(std::move(state)) {}

    bool isReady() const { return state_->done(); }

    struct Awaiter {
        std::shared_ptr<detail::FutureState<T>> state;
        detail::Suspension suspension{};

        bool await_ready() const { return state->done(); }
        bool await_suspend(std::coroutine_handle<> coroutine) { return suspension.begin(coroutine, state->waiting); }
        T await_resume() const
        {
            suspension.throwIfCancelled();
            if (state->error)
                std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>)
                return *state->value;
        }
    };

    Awaiter operator co_await() const { return {state_}; }

private:
    std::shared_ptr<detail::FutureState<T>> state_;
};

/// The writing end of a `Future`: turns a Qt signal or a callback into something to await. Copies share one result,
/// the first outcome wins, and the waiters resume queued, never inside the call. UI thread only.
template <typename T = void>
class Completer {
public:
    Future<T> future() const { return Future<T>{state_}; }
    bool isCompleted() const { return state_->done(); }

    template <typename... Value>
    void complete(Value&&... value) const
    {
        if (isCompleted())
            return;
        state_->value.emplace(std::forward<Value>(value)...);
        wake();
    }

    void fail(std::exception_ptr error) const
    {
        if (isCompleted())
            return;
        state_->error = std::move(error);
        wake();
    }

    template <std::derived_from<std::exception> Exception>
    void fail(Exception error) const
    {
        fail(std::make_exception_ptr(std::move(error)));
    }

private:
    void wake() const
    {
        for (const std::uint64_t id : state_->waiting)
            detail::Suspension::resumeLater(id);
        state_->waiting.clear();
    }

    std::shared_ptr<detail::FutureState<T>> state_ = std::make_shared<detail::FutureState<T>>();
};

} // namespace vantrel
