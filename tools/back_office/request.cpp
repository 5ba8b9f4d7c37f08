/*
 * Turns the raw parts of an HTTP request into a Request, tests it against route patterns, and
 * builds JSON replies. The path stays encoded while the query is decoded, and a body that fails to
 * parse becomes null JSON instead of an exception. Replies made from a Json value all pass through
 * ofText, which sets the content type.
 */
#include "back_office/request.h"

#include <QUrl>

#include <algorithm>

namespace vantrel::back_office {
namespace {

QString decoded(QString component)
{
    // The plus signs must go before the percent-decoding, or an encoded plus would turn into a
    // space too: "a+b%2Bc" gives "a b+c".
    return QUrl::fromPercentEncoding(component.replace('+', ' ').toUtf8());
}

Json parsed(const QByteArray& body)
{
    Json json = Json::parse(body.begin(), body.end(), nullptr, false);
    return json.is_discarded() ? Json() : json;
}

} // namespace

Request Request::from(const QString& method, const QString& target, Headers headers, QByteArray body)
{
    Request request;
    request.method = method;
    request.target = target;
    request.path = target.section('?', 0, 0);
    // Each split is at the first separator only, so "token=ab==" keeps the value "ab==". A name
    // without "=" gets an empty value, and repeated names are all kept.
    for (const QString& pair : target.section('?', 1).split('&', Qt::SkipEmptyParts))
        request.query.append({decoded(pair.section('=', 0, 0)), decoded(pair.section('=', 1))});
    request.headers = std::move(headers);
    // Has to come before the body is moved away two lines below.
    request.json = parsed(body);
    request.body = std::move(body);
    return request;
}

QString Request::header(const QString& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString Request::param(const QString& name) const
{
    return params(name).value(0);
}

QStringList Request::params(const QString& name) const
{
    QStringList values;
    for (const auto& [key, value] : query) {
        if (key == name)
            values.append(value);
    }
    return values;
}

bool Request::matches(const QString& route) const
{
    const qsizetype blank = route.indexOf(' ');
    if (blank >= 0 && QStringView(route).first(blank) != method)
        return false;
    // Without a method, blank is -1 and the slice starts at 0, which is the whole route.
    const QStringView pattern = QStringView(route).sliced(blank + 1);
    if (!pattern.contains('*'))
        return pattern == path;
    if (pattern == u"*")
        return true;
    return std::ranges::equal(pattern.split('/'), QStringView(path).split('/'),
                              [](QStringView wanted, QStringView sent) { return wanted == u"*" || wanted == sent; });
}

Reply Reply::of(const Json& body, int status)
{
    // Invalid UTF-8 in a string is written as the replacement character; the default handler would
    // throw.
    return ofText(body.dump(-1, ' ', false, Json::error_handler_t::replace), status);
}

Reply Reply::ofText(std::string body, int status)
{
    return {status, QByteArray::fromStdString(body), {{"Content-Type", "application/json; charset=utf-8"}}};
}

Reply Reply::error(int status, const std::string& message)
{
    return of({{"success", false}, {"error", message}}, status);
}

Json Reply::json() const
{
    return parsed(body);
}

} // namespace vantrel::back_office
