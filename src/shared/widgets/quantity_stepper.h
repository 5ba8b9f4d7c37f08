#pragma once

#include "shared/kit/node.h"
#include "shared/widgets/quantity_pad.h"

#include <optional>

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
    /// What it counts, such as a dish, where it is repeated: its keys' names then say it ("زيادة حمص بالطحينة").
    std::optional<Text> subject;
};

struct AppQuantityStepper : Node {
    explicit AppQuantityStepper(StepperOptions options);
};

struct PhoneQuantityStepper : Node {
    explicit PhoneQuantityStepper(StepperOptions options);
};

} // namespace vantrel
