/*
 * Builds the row of minus, count and plus keys that both steppers share; they differ in sizes,
 * colours and frame. The keys hold no quantity of their own: they read it from the options and
 * report taps through the callbacks, so the row changes only when the owner changes the quantity.
 * Tapping the count opens the quantity pad, whose result goes to `onSet`.
 */
#include "shared/widgets/quantity_stepper.h"

#include "shared/ui.h"

namespace vantrel {
namespace {

// Both steppers fill this by position, so a change in the order of the fields must be made there
// too.
struct StepperLook {
    Length keyHeight;
    Length keyWidth;
    Length middleWidth;
    Length radius;
    Length iconSize;
    Length fontSize;
    Color disabled;
};

// The options are taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle across the `co_await`.
Action typeQuantity(QWidget* stepper, StepperOptions options)
{
    // Quantity and maximum are read once, as the pad opens. A cancelled pad leaves `onSet`
    // uncalled.
    if (const auto typed = co_await showQuantityPad(stepper, options.quantity(), options.max()))
        options.onSet(*typed);
}

Node keysOf(const StepperOptions& o, const StepperLook& look)
{
    // Made before its keys, because the count key needs the row's widget as the context for the
    // pad.
    const Group row = Row{};
    const auto nameOf = [subject = o.subject](Text action) {
        return subject ? actingOn(std::move(action), *subject) : action;
    };
    const auto key = [&](Text label, Prop<bool> enabled, Callback onTap, const Node& face) {
        return Tappable{{.label = nameOf(std::move(label)),
                         .enabled = std::move(enabled),
                         .decoration = {.radius = look.radius},
                         .onTap = std::move(onTap)},
                        Center{face}}
            .height(look.keyHeight);
    };

    const auto deletes = [o] { return o.deleteAtOne && o.quantity() <= 1; };
    // At quantity 1 the minus key is off without `deleteAtOne` and a working delete key with it;
    // at 2 it decreases either way. Without an `onDecrement` it is off.
    const auto canDecrease = [o] { return o.onDecrement && (o.deleteAtOne || o.quantity() > 1); };
    const auto canIncrease = [o] { return o.quantity() < o.max(); };
    const Icon minus{[=] { return deletes() ? Icons::deleteOutline : Icons::removeRounded; }, look.iconSize,
                     [=] {
                         return deletes() ? AppColors::danger : canDecrease() ? AppColors::iconColor : look.disabled;
                     }};
    const Icon plus{Icons::addRounded, look.iconSize,
                    [=] { return canIncrease() ? AppColors::iconColor : look.disabled; }};
    const Label count{[o] { return QString::number(o.quantity()); },
                      {.size = look.fontSize, .weight = 700, .shrinkToFit = true}};

    return row
        .add(key([=] { return tr(deletes() ? "delete" : "decrease"); }, canDecrease, o.onDecrement, minus)
                 .width(look.keyWidth)
                 .named("decrease"))
        .add(key(
                 tr("quantity"), true, [stepper = row.widget(), o] { typeQuantity(stepper, o); }, count.padding(8, 0))
                 .minWidth(look.middleWidth)
                 .named("quantity"))
        .add(key(tr("increase"), canIncrease, o.onIncrement, plus).width(look.keyWidth).named("increase"));
}

} // namespace

AppQuantityStepper::AppQuantityStepper(StepperOptions options)
    : Node(keysOf(options, {36, 36, 44, 12, 20_sp, 15_sp, AppColors::labelColor}).decorated(AppDecor::inset()))
{}

PhoneQuantityStepper::PhoneQuantityStepper(StepperOptions options)
{
    // `options` is this constructor's own copy. With the flag off, the minus key never turns into
    // a delete key and stops at 1.
    options.deleteAtOne = false;
    Node::operator=(keysOf(options, {44_pd, 38_pd, 34_pd, 11_pd, 20_psp, 18_psp, AppColors::placeholder})
                        .padding(5_pd, 0)
                        .decorated({.fill = AppColors::cardColor, .border = AppColors::inputBorder, .radius = 16_pd})
                        .height(56_pd));
}

} // namespace vantrel
