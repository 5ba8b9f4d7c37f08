#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrel::host {

using Bytes = std::span<const std::uint8_t>;

/// A Windows or Winsock error number. Wide enough for both the unsigned and the signed kind.
using ErrorCode = std::int64_t;

/// What a system call gave, or why it gave nothing.
template <typename T>
struct Fallible {
    std::optional<T> value;
    ErrorCode error = 0;
};

/// The verdict on a device operation, in the words the app logs and matches on.
struct DeviceResult {
    bool ok = false;
    std::string reason;

    bool operator==(const DeviceResult&) const = default;
};

inline std::string ErrorCodeText(std::string_view word, ErrorCode code)
{
    return std::string{word} + " code=" + std::to_string(code);
}

inline std::string SentProgressText(std::size_t sent, std::size_t total)
{
    return "sent=" + std::to_string(sent) + "/" + std::to_string(total);
}

} // namespace vantrel::host
