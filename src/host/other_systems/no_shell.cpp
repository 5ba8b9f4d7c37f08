/*
 * Supplies the shell hooks with empty bodies, so that callers need no platform checks.
 */
#include "host/system_shell.h"

namespace vantrel::host {

void AttachParentConsole() {}

void ChooseFontEngine() {}

void UpdateTitleBarTheme(std::uintptr_t) {}

bool IsSystemColourChange(const void*)
{
    return false;
}

// Returns, unlike on Windows, so the caller goes on to its ordinary exit.
void EndProcess(int) {}

} // namespace vantrel::host
