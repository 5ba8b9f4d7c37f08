#pragma once

#include "core/network/api_exception.h"
#include "runtime/json.h"

namespace vantrel {

/// The back office sometimes refuses with status 200. An answer without "success" is no refusal.
inline bool isRefusal(const Json& answer)
{
    return json::at(answer, "success") == false;
}

/// The 422 that such an answer stands for.
inline std::optional<ApiException> refusalIn(const Json& answer)
{
    if (!isRefusal(answer))
        return std::nullopt;
    const auto words = json::textOf(json::at(answer, "error"));
    return ApiException(words.value_or("تعذّر إتمام العملية."), 422, words);
}

inline void throwIfRefused(const Json& answer)
{
    if (auto refusal = refusalIn(answer))
        throw std::move(*refusal);
}

} // namespace vantrel
