#pragma once

#include "runtime/clock.h"
#include "shared/kit/view.h"

namespace vantrel {

/// Goes under a button that starts a request, and says so when that has run for 5 seconds.
class SlowOperationHint : public View {
public:
    explicit SlowOperationHint(Prop<bool> busy);

private:
    Var<bool> shown_;
    Timer timer_;
};

} // namespace vantrel
