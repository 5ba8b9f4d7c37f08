#pragma once

#include <QVariant>

namespace vantrel::printer {

/// Only the boolean true counts, not a value that converts to it.
inline bool isTrue(const QVariant& value)
{
    return value.typeId() == QMetaType::Bool && value.toBool();
}

inline bool isInteger(const QVariant& value)
{
    return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong;
}

/// The host's answer to a device call: a flag and the reason for it.
struct HostReply {
    explicit HostReply(const QVariant& reply, const QString& flag = "ok")
        : fields(reply.toMap()), ok(isTrue(fields.value(flag))), reason(fields.value("reason", "no reason").toString())
    {}

    QVariantMap fields;
    bool ok;
    QString reason;
};

} // namespace vantrel::printer
