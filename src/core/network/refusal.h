#pragma once

#include "core/network/api_exception.h"
#include "runtime/json.h"

namespace vantrel {

/// The back office sometimes refuses with status 200. An answer without "success" is no refusal.
inline bool isRefusal(const Json& answer)
{
    return json::at(answer, "success") == false;
}

/// Turns such an answer into the 422 that it stands for.
inline void throwIfRefused(const Json& answer)
{
    if (isRefusal(answer)) {
        const auto words = json::textOf(json::at(answer, "error"));
        throw ApiException(words.value_or("تعذّر إتمام العملية."), 422, words);
    }
}

} // namespace vantrel
