#pragma once

#include "back_office/json.h"

#include <QByteArray>
#include <QString>

namespace vantrel::back_office {

/// A report as the office prints it: title, period, branch, then its figures and its rows. Needs a
/// `QGuiApplication`, on the offscreen platform where there is no display.
QByteArray reportPdf(const QString& title, const QString& period, const QString& branch, const Json& report);

} // namespace vantrel::back_office
