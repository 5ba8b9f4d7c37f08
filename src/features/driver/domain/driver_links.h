#pragma once

#include <QUrl>

namespace vantrel::driver {

/// The shortest text that reads back to the same number, always with a point: 24 is "24.0".
QString coordinateText(double degrees);

/// The web map's driving directions to that point. Invalid when no host is given.
QUrl directionsUrl(const QString& host, double lat, double lng);
/// The same point for the device's own map application.
QUrl geoUrl(double lat, double lng);
/// The dialler's address of a phone number, trimmed; invalid for a blank one.
QUrl telUrl(const QString& phone);

} // namespace vantrel::driver
