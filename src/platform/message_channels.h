#pragma once

#include "runtime/task.h"

#include <QHash>
#include <QVariant>

namespace vantrel {

/// Nobody serves the channel, or its handler does not know the method.
class NotImplementedException : public Error {
public:
    NotImplementedException(const QString& channel, const QString& method);
};

/// The named channels over which the application calls the host's devices. Arguments and replies hold bool, int,
/// qint64, QString, QByteArray, QVariantList and QVariantMap values.
class MessageChannels {
public:
    using Handler = std::function<Task<QVariant>(QString method, QVariantMap arguments)>;

    void setHandler(const QString& channel, Handler handler);
    Task<QVariant> invoke(QString channel, QString method, QVariantMap arguments = {});

private:
    QHash<QString, Handler> handlers_;
};

} // namespace vantrel
