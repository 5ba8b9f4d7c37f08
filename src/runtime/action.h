#pragma once

#include "runtime/task.h"

namespace vantrel {

/// What a screen does in answer to the user, written as a coroutine that is a member of a widget (or takes one as its
/// first argument). It needs no `spawn`, reports its own failure, and never resumes once the widget is gone:
///
///     Action CartActionBar::confirmClear()
///     {
///         if (co_await AppDialog::confirm(this, {...}) == true)
///             cart_.add(CartCleared{});
///     }
///
/// The tasks it awaits run on without it, so work that must not be cut short belongs in a repository.
class Action {
public:
    class promise_type {
    public:
        template <typename... Arguments>
        explicit promise_type(const QObject& owner, const Arguments&...) : owner_(&owner)
        {}

        template <typename... Arguments>
        explicit promise_type(const QObject* owner, const Arguments&...) : owner_(owner)
        {}

        Action get_return_object() const { return Action{ended_.future()}; }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const { ended_.complete(); }

        void unhandled_exception() const
        {
            try {
                throw;
            } catch (const std::exception& error) {
                reportUnhandled(error);
            } catch (const Cancelled&) {
                // The widget or the program is gone; nothing is left to do.
            }
            ended_.complete();
        }

        template <typename T>
        Task<T> await_transform(Task<T>&& task) const
        {
            return whileAlive(owner_, std::move(task));
        }

        template <typename T>
        Task<T> await_transform(Future<T> future) const
        {
            return whileAlive(owner_, asTask(std::move(future)));
        }

        Task<> await_transform(const Action& other) const { return await_transform(other.ended_); }

    private:
        QPointer<const QObject> owner_;
        Completer<> ended_;
    };

    /// Ends when the action has ended, however it did.
    operator Task<>() const { return asTask(ended_); }

private:
    explicit Action(Future<> ended) : ended_(std::move(ended)) {}

    Future<> ended_;
};

} // namespace vantrel
