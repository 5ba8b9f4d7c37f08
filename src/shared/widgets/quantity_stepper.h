#pragma once

#include "shared/kit/node.h"
#include "shared/widgets/quantity_pad.h"

namespace vantrel {

/// A stepper only asks; its owner changes the quantity. Its keys are named "decrease", "quantity" and "increase".
struct StepperOptions {
    Prop<int> quantity;
    Prop<int> max = unlimitedQuantity;
    /// At 1 the minus key becomes a delete key, which also calls `onDecrement`. Not on phones.
    bool deleteAtOne = false;
    Callback onIncrement;
    Callback onDecrement;
    /// A quantity was typed on the pad.
    std::function<void(int)> onSet;
};

struct AppQuantityStepper : Node {
    explicit AppQuantityStepper(StepperOptions options);
};

struct PhoneQuantityStepper : Node {
    explicit PhoneQuantityStepper(StepperOptions options);
};

} // namespace vantrel
