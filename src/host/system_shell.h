#pragma once

#include <cstdint>

// What Windows leaves to the program; other systems see to these things themselves.
namespace vantrel::host {

/// Sends the program's output to the console it was started from or, under a debugger, to a new one.
void AttachParentConsole();

/// Makes the native window's title bar light or dark, as the user chose for apps in Windows.
void UpdateTitleBarTheme(std::uintptr_t window);

/// Whether a native message (a `MSG`) announces that the system's colours changed.
bool IsSystemColourChange(const void* message);

/// The last thing `main` does, with everything saved and closed. On Windows it does not return.
void EndProcess(int exitCode);

} // namespace vantrel::host
