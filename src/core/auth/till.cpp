/*
 * Reads the till's branch and restaurant through the registered sources on each call, falling back
 * to null and to charging VAT.
 */
#include "core/auth/till.h"

#include "runtime/service_locator.h"

namespace vantrel {

Json tillBranch()
{
    const auto* sources = sl.find<TillSources>();
    return sources ? sources->branch() : Json();
}

bool tillChargesVat()
{
    const auto* sources = sl.find<TillSources>();
    const auto restaurant = sources ? sources->restaurant() : std::nullopt;
    return !restaurant || restaurant->chargesVatAt(tillBranch());
}

} // namespace vantrel
