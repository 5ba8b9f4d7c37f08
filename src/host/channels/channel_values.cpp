#include "host/channels/channel_values.h"

namespace vantrel::host {
namespace {

template <typename T>
std::optional<T> FindArgument(const QVariantMap& arguments, const char* key)
{
    const QVariant value = arguments.value(key);
    if (value.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return value.value<T>();
}

} // namespace

std::string StringArgument(const QVariantMap& arguments, const char* key)
{
    return FindArgument<QString>(arguments, key).value_or(QString{}).toStdString();
}

std::optional<qint64> IntegerArgument(const QVariantMap& arguments, const char* key)
{
    if (const auto narrow = FindArgument<qint32>(arguments, key))
        return *narrow;
    return FindArgument<qint64>(arguments, key);
}

std::optional<QByteArray> BytesArgument(const QVariantMap& arguments)
{
    return FindArgument<QByteArray>(arguments, "bytes");
}

Bytes ViewOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

QVariant OkReasonMap(const DeviceResult& result)
{
    return QVariantMap{{"ok", result.ok}, {"reason", QString::fromStdString(result.reason)}};
}

QVariant FailureMap(const std::string& reason)
{
    return OkReasonMap({false, reason});
}

} // namespace vantrel::host
