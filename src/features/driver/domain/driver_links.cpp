/*
 * Turns coordinates and phone numbers into addresses for other applications to open. Both map
 * links write their numbers through `coordinateText`, so they spell a point the same way. A blank
 * host or phone gives a default QUrl, which `isValid` reports as unusable.
 */
#include "features/driver/domain/driver_links.h"

#include <QLocale>
#include <QUrlQuery>

namespace vantrel::driver {

QString coordinateText(double degrees)
{
    QString text = QString::number(degrees, 'f', QLocale::FloatingPointShortest);
    if (!text.contains('.'))
        text += ".0";
    return text;
}

QUrl directionsUrl(const QString& host, double lat, double lng)
{
    if (host.trimmed().isEmpty())
        return {};
    QUrl url;
    url.setScheme("https");
    url.setHost(host.trimmed());
    url.setPath("/maps/dir/");
    QUrlQuery query;
    query.addQueryItem("api", "1");
    query.addQueryItem("destination", coordinateText(lat) + ',' + coordinateText(lng));
    query.addQueryItem("travelmode", "driving");
    url.setQuery(query);
    return url;
}

QUrl geoUrl(double lat, double lng)
{
    const QString point = coordinateText(lat) + ',' + coordinateText(lng);
    // The point is written twice, as position and as query: 24.5 and 46 give
    // "geo:24.5,46.0?q=24.5,46.0".
    return QUrl("geo:" + point + "?q=" + point);
}

QUrl telUrl(const QString& phone)
{
    const QString trimmed = phone.trimmed();
    if (trimmed.isEmpty())
        return {};
    QUrl url;
    url.setScheme("tel");
    url.setPath(trimmed);
    return url;
}

} // namespace vantrel::driver
