#pragma once

#include <cstdint>

// What Windows leaves to the program; other systems see to these things themselves.
namespace vantrel::host {

/// Sends the program's output to the console it was started from or, under a debugger, to a new one.
void AttachParentConsole();

/// Before the application object: on Windows, has Qt draw text with FreeType, as on the other systems, unless the
/// environment names a platform. The native engines draw the program's own font differently at the screen's sizes:
/// under Wine both lose most of the dots below Arabic letters, and one draws some lines not at all.
void ChooseFontEngine();

/// Makes the native window's title bar light or dark, as the user chose for apps in Windows.
void UpdateTitleBarTheme(std::uintptr_t window);

/// Whether a native message (a `MSG`) announces that the system's colours changed.
bool IsSystemColourChange(const void* message);

/// The last thing `main` does, with everything saved and closed. On Windows it does not return.
void EndProcess(int exitCode);

} // namespace vantrel::host
