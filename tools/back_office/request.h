#pragma once

#include "back_office/json.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace vantrel::back_office {

using Headers = QList<std::pair<QString, QString>>;

/// One request as it arrived.
struct Request {
    QString method;
    QString target;                           ///< Path and query, byte for byte as sent.
    QString path;                             ///< Still percent-encoded.
    QList<std::pair<QString, QString>> query; ///< Decoded, in order.
    Headers headers;
    QByteArray body;
    Json json; ///< Null when the body is empty or not JSON.

    static Request from(const QString& method, const QString& target, Headers headers = {}, QByteArray body = {});

    /// The header's value, whatever the case of its name; a null string when it was not sent.
    QString header(const QString& name) const;
    /// The first query value of that name; a null string when it was not sent.
    QString param(const QString& name) const;
    QStringList params(const QString& name) const;

    /// A route is "POST /a/*/b" or, for any method, "/a/*/b". A "*" segment stands for any one segment, and a
    /// lone "*" for every path.
    bool matches(const QString& route) const;
};

struct Reply {
    int status = 200;
    QByteArray body = {};
    Headers headers = {};

    static Reply of(const Json& body, int status = 200);
    /// A body already written as JSON.
    static Reply ofText(std::string body, int status = 200);
    /// The back office's usual refusal: {"success": false, "error": message}.
    static Reply error(int status, const std::string& message);

    Json json() const;
};

} // namespace vantrel::back_office
