#pragma once

#include "runtime/task.h"

namespace vantrel::auth {

/// Installs or uninstalls an app and gives the server's message. The session hears of the attempt however it ends,
/// also when the screen that asked has closed.
Task<std::optional<QString>> changeApp(QString name, bool install, QString locale);

} // namespace vantrel::auth
