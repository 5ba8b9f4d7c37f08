/*
 * Converts text between UTF-8 and the UTF-16 of Windows calls. Each direction calls the system
 * twice, first for the length and then for the text. Lengths are passed explicitly, so no
 * terminator is counted in the result.
 */
#include "host/win32/win32_support.h"

#include <cwchar>

namespace vantrel::host {

std::wstring Utf8ToWide(std::string_view text)
{
    // For an empty text both calls return 0 and the result is empty.
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string WideToUtf8(const wchar_t* text)
{
    if (!text)
        return {};
    const int size = static_cast<int>(std::wcslen(text));
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text, size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, size, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

} // namespace vantrel::host
