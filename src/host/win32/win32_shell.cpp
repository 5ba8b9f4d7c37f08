#include "host/system_shell.h"

#include "host/win32/win32_support.h"

#include <cstdio>
#include <cstdlib>

#include <dwmapi.h>

namespace vantrel::host {
namespace {

/// A stream that the parent redirected into a file or a pipe stays where it is.
void ReopenOnConsole(std::FILE* stream)
{
    std::FILE* reopened = nullptr;
    if (_fileno(stream) < 0)
        freopen_s(&reopened, "CONOUT$", "w", stream);
}

bool AttachDebugConsole()
{
    return IsDebuggerPresent() && AllocConsole();
}

} // namespace

void AttachParentConsole()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && !AttachDebugConsole())
        return;
    ReopenOnConsole(stdout);
    ReopenOnConsole(stderr);
}

void ChooseFontEngine()
{
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); !platform || !*platform)
        _putenv_s("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

void UpdateTitleBarTheme(std::uintptr_t window)
{
    DWORD light = 0;
    DWORD size = sizeof light;
    if (RegGetValueW(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size) != ERROR_SUCCESS)
        return;

    constexpr DWORD useImmersiveDarkMode = 20;
    const BOOL dark = light == 0;
    DwmSetWindowAttribute(reinterpret_cast<HWND>(window), useImmersiveDarkMode, &dark, sizeof dark);
}

bool IsSystemColourChange(const void* message)
{
    const UINT kind = static_cast<const MSG*>(message)->message;
    return kind == WM_DWMCOLORIZATIONCOLORCHANGED || kind == WM_SETTINGCHANGE;
}

void EndProcess(int exitCode)
{
    // An ordinary exit kills the remaining threads and then unloads the libraries, and MinGW's C++ library can wait
    // there for ever.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exitCode));
}

} // namespace vantrel::host
