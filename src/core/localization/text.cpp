#include "core/localization/text.h"

#include "core/localization/app_localizations.h"
#include "core/theme/look.h"

namespace vantrel {

Text Text::with(const QString& name, Text value) const
{
    return [text = *this, placeholder = '{' + name + '}', value = std::move(value)] {
        QString filled = text();
        return filled.replace(placeholder, value());
    };
}

Text Text::joined(Text first, Text second)
{
    return [first = std::move(first), second = std::move(second)] { return first() + second(); };
}

Text tr(const QString& key)
{
    return [key] { return AppLocalizations::of(Look::current().language()).translate(key); };
}

QString languageCode()
{
    return Look::current().language();
}

} // namespace vantrel
