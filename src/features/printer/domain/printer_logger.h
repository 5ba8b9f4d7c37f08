#pragma once

#include <QStringList>

#include <concepts>
#include <exception>
#include <optional>

namespace vantrel::printer {

/// The last lines of what the printers did, for the printer settings screen. In memory only.
class PrinterLogger {
public:
    static constexpr qsizetype capacity = 500;

    static PrinterLogger& instance();

    /// Appends the message behind the local date and time.
    void log(const QString& message);
    /// Oldest first.
    const QStringList& logs() const { return lines_; }
    QString logsAsText() const { return lines_.join('\n'); }
    void clear() { lines_.clear(); }

private:
    QStringList lines_;
};

/// A value as log lines show it.
template <typename T>
QString logText(const T& value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::integral<T>)
        return QString::number(value);
    else if constexpr (std::derived_from<T, std::exception>)
        return QString::fromUtf8(value.what());
    else if constexpr (std::same_as<T, QStringList>)
        return '[' + value.join(", ") + ']';
    else if constexpr (requires { value.has_value(); })
        return value ? logText(*value) : "null";
    else
        return QString{value};
}

/// Writes one line of these pieces to the printer log: `printerLog("Sent ", bytes.size(), " bytes to ", name)`.
template <typename... Pieces>
void printerLog(const Pieces&... pieces)
{
    PrinterLogger::instance().log((QString{} + ... + logText(pieces)));
}

} // namespace vantrel::printer
