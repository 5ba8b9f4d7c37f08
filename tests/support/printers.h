/*
 * Gives GoogleTest readable output for text, bytes and JSON. Each overload sits in its type's own
 * namespace, where argument-dependent lookup finds it.
 */
#pragma once

#include "runtime/json.h"

#include <QByteArray>
#include <QString>

#include <ostream>

// How GoogleTest shows these values in a failure.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Shows at most 400 bytes; the listed punctuation stays readable, while a byte such as 0x1B
// appears as %1B.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.left(400).toPercentEncoding(" \"{}[]:,/?&=").toStdString() << '"';
}

NLOHMANN_JSON_NAMESPACE_BEGIN
inline void PrintTo(const ordered_json& value, std::ostream* out)
{
    *out << vantrel::json::toBytes(value).toStdString();
}
NLOHMANN_JSON_NAMESPACE_END
