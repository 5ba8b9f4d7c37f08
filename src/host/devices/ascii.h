#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace vantrel::host {

/// Port names, driver names and device ids are compared without regard to case or locale.
inline std::string LowerAscii(std::string_view text)
{
    std::string lower{text};
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

} // namespace vantrel::host
