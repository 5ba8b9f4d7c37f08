#pragma once

#include "core/localization/text.h"

#include <QDateTime>
#include <QStringList>

namespace vantrel {

/// "12.50 SAR", in the window's language and the device's currency. Every amount on a screen is written this way:
/// the figures, a blank and the symbol, set left to right in Arabic too, so the symbol always follows the figures.
Text money(double amount);
/// The same for figures written already, such as "-15.00" for a discount.
Text withSymbol(const QString& figures);
Text currencySymbol();

/// Sets `text` left to right inside a right-to-left line, so that its sign and symbol keep their places.
QString leftToRight(const QString& text);

/// The name in the window's language, or the other one when that is blank.
Text localName(const QString& arabic, const QString& english);

/// "09:07", in local time.
QString clockTime(const QDateTime& time);

/// Those that are not empty, joined by " · ".
QString dotted(QStringList parts);

/// Filters for a `TextField`. Both turn Arabic-Indic digits into ASCII ones first.
QString digitsOnly(const QString& typed);
QString digitsAndPoints(const QString& typed);

} // namespace vantrel
