#pragma once

#include <QString>

#include <exception>

namespace vantrel::auth {

/// The sentence for a failed install or uninstall: the server's own where it gave a usable one.
QString appChangeFailureMessage(const std::exception& error, const QString& fallback);

} // namespace vantrel::auth
