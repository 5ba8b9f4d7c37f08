#pragma once

#include "host/devices/device_result.h"

#include <memory>
#include <type_traits>

// Winsock 2 has to come before the rest of Windows, which would bring in its predecessor.
#include <winsock2.h>

#include <windows.h>

namespace vantrel::host {

/// Invalid sequences are replaced, never refused.
std::wstring Utf8ToWide(std::string_view text);
/// Null gives an empty text.
std::string WideToUtf8(const wchar_t* text);

/// The failure of the Windows call just made.
template <typename T>
Fallible<T> LastFailure()
{
    return {std::nullopt, GetLastError()};
}

template <auto Close>
struct CloseWith {
    template <typename Handle>
    void operator()(Handle handle) const
    {
        Close(handle);
    }
};

/// A handle that `Close` releases at the end of its scope.
template <auto Close, typename Handle = HANDLE>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, CloseWith<Close>>;

/// Some calls fail with null and some with INVALID_HANDLE_VALUE; `Owned` knows only the first.
template <typename Handle>
Handle NullIfInvalid(Handle handle)
{
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

} // namespace vantrel::host
