/*
 * Keeps the settings in a map in memory that is filled once from the file and answers the reads.
 * Each change goes through `setAll`, which alters the map first and then has the worker write a
 * snapshot of the whole map. A damaged file is moved away at loading, and whether that worked
 * decides if this object may ever write.
 */
#include "platform/preferences.h"

#include "platform/files.h"

#include <QFile>

namespace vantrel {
namespace {

// A file that cannot be opened and one that holds no JSON object give the same empty answer, so
// `load` sets both aside.
std::optional<Json> readObject(const QString& path)
{
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto stored = json::tryParse(file.readAll());
    return stored && stored->is_object() ? std::move(stored) : std::nullopt;
}

bool setAside(const QString& path)
{
    // Earlier damaged files are kept: when "p.damaged" and "p.damaged-2" exist, "p" becomes
    // "p.damaged-3".
    QString aside = path + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".damaged-" + QString::number(number);
    return QFile::rename(path, aside);
}

} // namespace

Preferences::Preferences(QString filePath) : filePath_(std::move(filePath))
{
    load();
}

void Preferences::load()
{
    if (!QFile::exists(filePath_))
        return;
    auto stored = readObject(filePath_);
    if (!stored) {
        // When the rename fails, the file stays as it is and the flag bars writing for this
        // object's whole life.
        mayReplaceFile_ = setAside(filePath_);
        return;
    }
    for (auto& [key, value] : stored->get_ref<Json::object_t&>())
        values_.insert(QString::fromStdString(key), std::make_shared<const Json>(std::move(value)));
}

const Json& Preferences::valueOf(const QString& key) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const Json absent;
    const auto found = values_.constFind(key);
    return found == values_.constEnd() ? absent : **found;
}

std::optional<QString> Preferences::getString(const QString& key) const
{
    return json::as<QString>(valueOf(key));
}

std::optional<bool> Preferences::getBool(const QString& key) const
{
    return json::as<bool>(valueOf(key));
}

std::optional<int> Preferences::getInt(const QString& key) const
{
    return json::as<int>(valueOf(key));
}

std::optional<qint64> Preferences::getInt64(const QString& key) const
{
    return json::as<qint64>(valueOf(key));
}

std::optional<double> Preferences::getDouble(const QString& key) const
{
    return json::as<double>(valueOf(key));
}

std::optional<QStringList> Preferences::getStringList(const QString& key) const
{
    const Json& value = valueOf(key);
    if (!value.is_array())
        return std::nullopt;
    // An element that is no text is left out: a list of ids must not lose the good ones with it.
    QStringList texts;
    for (const Json& element : value) {
        if (const auto text = json::as<QString>(element))
            texts.append(*text);
    }
    return texts;
}

Task<> Preferences::setAll(std::vector<std::pair<QString, Json>> changes)
{
    for (auto& [key, value] : changes) {
        if (value.is_null())
            values_.remove(key);
        else
            values_.insert(key, std::make_shared<const Json>(std::move(value)));
    }
    // The map has already changed here, so reads show the new values even though the write is
    // refused.
    if (!mayReplaceFile_)
        throw Error{"PreferencesException: the unreadable file could not be set aside"};

    // The worker gets its own copy of the map, so later changes on the calling thread cannot touch
    // it. The copy is cheap, as the values are shared and const.
    co_await writer_.run([path = filePath_, values = values_] {
        Json object = Json::object();
        for (auto entry = values.begin(); entry != values.end(); ++entry)
            object[entry.key().toStdString()] = *entry.value();
        replaceFile(path, json::toBytes(object));
    });
}

} // namespace vantrel
