#pragma once

#include <QHash>
#include <QString>

namespace vantrel {

/// The keys of a `.env` file.
class Configuration {
public:
    /// `KEY=value` lines, with optional quotes and `#` comments. Other lines are skipped.
    static Configuration parse(const QByteArray& text);
    /// Empty when the file is missing or unreadable.
    static Configuration load(const QString& path);
    /// From `data/.env` beside the program.
    static Configuration loadInstalled();

    /// Empty when the key is missing.
    QString value(const QString& key) const { return values_.value(key); }

private:
    QHash<QString, QString> values_;
};

} // namespace vantrel
