#pragma once

#include "runtime/json.h"
#include "runtime/worker.h"

#include <QMap>
#include <QStringList>

namespace vantrel {

/// The device's small settings: one flat JSON object in a file, which is only ever replaced whole.
///
/// Reads come from memory, and a value of another type reads as absent. A write shows in the reads at once; its task
/// ends when the file is on disk, or throws `Error`.
class Preferences {
public:
    /// Reads the file. One that cannot be parsed is set aside under another name.
    explicit Preferences(QString filePath);

    std::optional<QString> getString(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<int> getInt(const QString& key) const;
    std::optional<qint64> getInt64(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;
    /// Nothing unless the value is a list; its elements that are no text are left out.
    std::optional<QStringList> getStringList(const QString& key) const;
    bool contains(const QString& key) const { return values_.contains(key); }
    QStringList keys() const { return values_.keys(); }

    Task<> setString(const QString& key, const QString& value) { return setAll({{key, value}}); }
    Task<> setBool(const QString& key, bool value) { return setAll({{key, value}}); }
    Task<> setInt(const QString& key, qint64 value) { return setAll({{key, value}}); }
    Task<> setDouble(const QString& key, double value) { return setAll({{key, value}}); }
    Task<> setStringList(const QString& key, const QStringList& value) { return setAll({{key, Json(value)}}); }
    Task<> remove(const QString& key) { return setAll({{key, nullptr}}); }

    /// Several changes in one write. Null removes its key.
    Task<> setAll(std::vector<std::pair<QString, Json>> changes);

private:
    const Json& valueOf(const QString& key) const;
    void load();

    QString filePath_;
    QMap<QString, std::shared_ptr<const Json>> values_;
    bool mayReplaceFile_ = true;
    SerialWorker writer_{"preferences"};
};

} // namespace vantrel
