/*
 * Looks up a channel's handler by name and passes the call on to it; registering a channel again
 * replaces its earlier handler.
 */
#include "platform/message_channels.h"

namespace vantrel {

NotImplementedException::NotImplementedException(const QString& channel, const QString& method)
    : Error(QString{"No implementation of %1 on channel %2"}.arg(method, channel))
{}

void MessageChannels::setHandler(const QString& channel, Handler handler)
{
    handlers_.insert(channel, std::move(handler));
}

Task<QVariant> MessageChannels::invoke(QString channel, QString method, QVariantMap arguments)
{
    // A copy, so a handler replaced during a suspended call stays alive until that call ends.
    const Handler handler = handlers_.value(channel);
    if (!handler)
        throw NotImplementedException(channel, method);
    co_return co_await handler(method, arguments);
}

} // namespace vantrel
