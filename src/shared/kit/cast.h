#pragma once

#include "runtime/per_thread.h"

#include <QHash>

#include <type_traits>
#include <typeinfo>

namespace vantrel {

/// What each type gives when cast to `To`, on one thread.
template <class To>
struct CastsKnown;

/// `dynamic_cast<const To*>`, with what each type gives remembered. A cast that fails walks the object's whole
/// hierarchy, and the layouts and surfaces ask it of every child each time they measure or paint. Whether a cast
/// succeeds depends on the object's type alone, and a type known to derive from `To` needs no look-up at all.
template <class To, class From>
const To* castOrNull(const From* object)
{
    if (!object)
        return nullptr;
    auto& converts = perThread<QHash<const std::type_info*, bool>, CastsKnown<To>>();
    const std::type_info* type = &typeid(*object);
    const auto known = converts.constFind(type);
    if (known != converts.cend()) {
        if (!*known)
            return nullptr;
        if constexpr (std::is_base_of_v<From, To>)
            return static_cast<const To*>(object);
    }
    const auto* cast = dynamic_cast<const To*>(object);
    if (known == converts.cend())
        converts.insert(type, cast != nullptr);
    return cast;
}

} // namespace vantrel
