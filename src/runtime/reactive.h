#pragma once

#include "runtime/event_queue.h"

#include <QObject>

#include <memory>
#include <vector>

namespace vantrel {

class Effect;

/// Something that effects can depend on: `track` while reading it, `notify` after changing it.
class Observable {
public:
    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    ~Observable();

    void track() const;
    void notify() const;

private:
    friend class Effect;
    mutable std::vector<Effect*> readers_;
};

/// Runs a function now, and again whenever something it read has changed. Reruns are queued, once for any number of
/// changes, older effects first, and before the next paint. It ends with its parent.
class Effect : public QObject {
public:
    Effect(QObject* parent, Callback body);
    ~Effect() override;

    /// Runs `reader` now; a change of what it read reruns this effect. Lets painting ask for its own repaint.
    void observe(const Callback& reader);

    /// Ends every effect at or below `root` at once, for a widget that is about to be deleted.
    static void stopAllUnder(QObject* root);

private:
    friend class Observable;

    static void flush();
    void run();
    void detach();

    const std::uint64_t order_;
    Callback body_;
    std::vector<const Observable*> sources_;
    bool stopped_ = false;
};

/// What is read while one of these exists is no dependency of the running effect.
class Untracked {
public:
    Untracked();
    ~Untracked();

private:
    Effect* outer_;
};

/// A value that views follow by reading it.
template <typename T>
class Var {
public:
    Var() = default;
    explicit Var(T value) : value_(std::move(value)) {}

    const T& get() const
    {
        changed_.track();
        return value_;
    }

    const T& operator()() const { return get(); }

    /// False when the value was equal already.
    bool set(T value)
    {
        if constexpr (requires { value == value_; }) {
            if (value == value_)
                return false;
        }
        value_ = std::move(value);
        changed_.notify();
        return true;
    }

    /// Changes the value in place.
    template <typename Change>
    void update(Change change)
    {
        change(value_);
        changed_.notify();
    }

private:
    T value_{};
    Observable changed_;
};

} // namespace vantrel
