#pragma once

#include "core/localization/text.h"

namespace vantrel {

/// "12.50 SAR", in the window's language and the device's currency.
Text money(double amount);
Text currencySymbol();

/// The name in the window's language, or the other one when that is blank.
Text localName(const QString& arabic, const QString& english);

/// Filters for a `TextField`. Both turn Arabic-Indic digits into ASCII ones first.
QString digitsOnly(const QString& typed);
QString digitsAndPoints(const QString& typed);

} // namespace vantrel
