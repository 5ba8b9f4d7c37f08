#include "core/localization/app_localizations.h"

#include "runtime/json.h"

#include <QResource>

namespace vantrel {

const AppLocalizations& AppLocalizations::of(const QString& locale)
{
    if (locale == u"ar" || locale.startsWith(u"ar_") || locale.startsWith(u"ar-")) {
        static const AppLocalizations arabic{"ar"};
        return arabic;
    }
    static const AppLocalizations english{"en"};
    return english;
}

AppLocalizations::AppLocalizations(const QString& languageCode)
{
    const QString path = ":/assets/lang/" + languageCode + ".json";
    const Json table = json::parse(QResource{path}.uncompressedData());
    for (const auto& [key, value] : json::expectObject(table, "translations").items())
        localizedStrings_.insert(QString::fromStdString(key), json::textOf(value).value_or("null"));
}

} // namespace vantrel
