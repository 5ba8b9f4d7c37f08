/*
 * Keeps the display currency in one reactive variable and turns it into names, symbols and amount
 * texts through tables that run in the order of `AppCurrency`.
 */
#include "core/utils/currency.h"

#include "core/utils/enum_names.h"
#include "runtime/decimal.h"
#include "runtime/reactive.h"

namespace vantrel {
namespace {

// A new currency needs its entry at the same place in all three tables, and their size raised.
constexpr EnumNames<AppCurrency, 3> names{{"sar", "egp", "sdg"}};
constexpr EnumNames<AppCurrency, 3> arabicSymbols{{"ر.س", "ج.م", "ج.س"}};
constexpr EnumNames<AppCurrency, 3> latinSymbols{{"SAR", "EGP", "SDG"}};

Var<AppCurrency> cached{AppCurrency::sar};

} // namespace

QString nameOf(AppCurrency currency)
{
    return names.nameOf(currency);
}

AppCurrency parseAppCurrency(const QString& name)
{
    return names.find(name).value_or(AppCurrency::sar);
}

AppCurrency CurrencyHelper::current()
{
    return cached.get();
}

void CurrencyHelper::set(AppCurrency currency)
{
    cached.set(currency);
}

QString CurrencyHelper::symbol(const QString& languageCode)
{
    return symbolOf(current(), languageCode);
}

QString CurrencyHelper::symbolOf(AppCurrency currency, const QString& languageCode)
{
    // Only the exact code "ar" gets the Arabic symbol; "ar-SA" would get the Latin one.
    return (languageCode == "ar" ? arabicSymbols : latinSymbols).nameOf(currency);
}

QString CurrencyHelper::format(const QString& languageCode, double amount)
{
    return toFixed(amount) + ' ' + symbol(languageCode);
}

} // namespace vantrel
