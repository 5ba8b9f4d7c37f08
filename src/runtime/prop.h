#pragma once

#include "runtime/reactive.h"

#include <functional>

namespace vantrel {

/// A property of a view: a constant, a `Var`, or a function of whatever it reads. The view follows it.
///
///     .enabled = true        .enabled = canPay_        .enabled = [this] { return cart_.state().total > 0; }
template <typename T>
class Prop {
public:
    Prop() = default;
    Prop(T constant) : constant_(std::move(constant)) {}

    template <typename Constant>
        requires(std::is_convertible_v<Constant, T> && !std::is_invocable_v<Constant>)
    Prop(Constant constant) : constant_(static_cast<T>(std::move(constant)))
    {}

    template <typename Read>
        requires(std::is_invocable_r_v<T, const Read&> && !std::is_base_of_v<Prop, Read> &&
                 std::is_copy_constructible_v<Read>)
    Prop(Read read) : read_(std::move(read))
    {}

    /// `var` must outlive the view.
    template <typename Held>
    Prop(const Var<Held>& var) : read_([&var]() -> T { return var.get(); })
    {}

    T operator()() const { return read_ ? read_() : constant_; }

    /// Whether it was given a value rather than a way to read one: it never changes, so a part that it would show
    /// only with another value need not be built.
    bool isConstant() const { return !read_; }

private:
    T constant_{};
    std::function<T()> read_;
};

/// Follows one field or getter of a state holder's state.
template <typename Holder, typename Pick>
auto select(const Holder& holder, Pick pick)
{
    return [&holder, pick] { return std::invoke(pick, holder.state()); };
}

/// The same, passed through `present`: `select(cart, &CartState::subtotal, money)`.
template <typename Holder, typename Pick, typename Present>
auto select(const Holder& holder, Pick pick, Present present)
{
    return [&holder, pick, present] { return present(std::invoke(pick, holder.state())); };
}

} // namespace vantrel
