#pragma once

#include <QHash>
#include <QString>

namespace vantrel {

/// The texts of one language, from "assets/lang/<code>.json".
class AppLocalizations {
public:
    /// Loaded on first use. A region is ignored, and any language but Arabic gets English.
    static const AppLocalizations& of(const QString& locale);

    /// The key itself when there is no entry. Placeholders such as "{count}" are left to the caller.
    QString translate(const QString& key) const { return localizedStrings_.value(key, key); }

private:
    explicit AppLocalizations(const QString& languageCode);

    QHash<QString, QString> localizedStrings_;
};

} // namespace vantrel
