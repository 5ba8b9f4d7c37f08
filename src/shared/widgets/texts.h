#pragma once

#include "core/localization/text.h"

#include <QDateTime>
#include <QStringList>

namespace vantrel {

/// "12.50 SAR", in the window's language and the device's currency.
Text money(double amount);
Text currencySymbol();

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
