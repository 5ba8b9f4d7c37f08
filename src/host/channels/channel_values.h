#pragma once

#include "host/devices/device_result.h"

#include <QVariant>

namespace vantrel::host {

// Arguments are never converted: a value of another type counts as absent.

/// UTF-8; empty when absent.
std::string StringArgument(const QVariantMap& arguments, const char* key);
std::optional<qint64> IntegerArgument(const QVariantMap& arguments, const char* key);
std::optional<QByteArray> BytesArgument(const QVariantMap& arguments);

Bytes ViewOf(const QByteArray& bytes);

QVariant OkReasonMap(const DeviceResult& result);
/// `OkReasonMap` of a failure.
QVariant FailureMap(const std::string& reason);

} // namespace vantrel::host
