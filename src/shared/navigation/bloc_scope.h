#pragma once

#include "runtime/service_locator.h"

namespace vantrel {

/// Hands a view the shared state holders, repositories and use cases that it works with. They outlive every view.
///
///     CartBloc& cart_ = BlocScope::of<CartBloc>();
struct BlocScope {
    template <typename T>
    static T& of()
    {
        return sl.get<T>();
    }
};

} // namespace vantrel
