#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>

namespace vantrel {

/// The base of the program's own failures. Catch `const std::exception&`, never `...`: see `Cancelled`.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// A diagnostic line. Silent unless QT_LOGGING_RULES has "vantrel.debug=true". Never pass it a secret.
void debugPrint(const QString& line);

/// Reports a failure that no caller is left to handle.
void reportUnhandled(const std::exception& error);

/// Receives the unhandled failures in place of the log.
void setUnhandledHook(std::function<void(const std::exception&)> hook);

} // namespace vantrel
