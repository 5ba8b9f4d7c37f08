#pragma once

#include <QString>

namespace vantrel {

enum class AppCurrency { sar, egp, sdg };

/// "sar", "egp" or "sdg".
QString nameOf(AppCurrency currency);
/// `sar` for any other text.
AppCurrency parseAppCurrency(const QString& name);

/// The display currency of the whole process, set by `AppSettingsRepository`. A binding that reads it follows it.
class CurrencyHelper {
public:
    static AppCurrency current();
    static void set(AppCurrency currency);

    static QString symbol(const QString& languageCode);
    static QString symbolOf(AppCurrency currency, const QString& languageCode);
    /// "12.50 SAR"
    static QString format(const QString& languageCode, double amount);
};

} // namespace vantrel
