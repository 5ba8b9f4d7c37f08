/*
 * Finds the route for a request, checks that the caller may use it, runs it and turns what it
 * throws into an answer. `handle` fills in the path's ids and the user before the route's handler
 * sees the call, and `conditional` looks at the reply last. Routes report failure by throwing, and
 * nothing is rolled back here, so a route must check before it changes the state. The functions at
 * the end build the JSON that routes answer with.
 */
#include "back_office/server/router.h"

#include <QHash>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace vantrel::back_office {
namespace {

std::vector<std::string> idsOf(const QString& pattern, const QString& path)
{
    // Relies on the path having matched the pattern, so that every "*" has its segment. The path
    // is split before it is decoded, so an encoded slash stays inside its id: "a%2Fb" gives "a/b".
    const QStringList wanted = pattern.split('/');
    const QStringList sent = path.split('/');
    std::vector<std::string> ids;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == "*")
            ids.push_back(QUrl::fromPercentEncoding(sent[i].toUtf8()).toStdString());
    }
    return ids;
}

void admit(Call& call, Access access)
{
    if (access == Access::Open)
        return;
    const auto token = call.state.tokens.find(call.request.header("Authorization").toStdString());
    // A token is already expired in the very moment of `expiresAt`. `Renewable` forgives expiry,
    // but not an unknown token.
    if (token == call.state.tokens.end() || (access != Access::Renewable && token->second.expiresAt <= call.now))
        throw Refusal{401, "Your session has ended. Please sign in again.", "انتهت الجلسة. سجّل الدخول من جديد."};
    call.user = &call.state.user(token->second.userId);
    if (access == Access::Selling && !flagAt(call.state.app("cashier"), "installed"))
        throw Refusal{404, "The cashier app is not installed.", "تطبيق الكاشير غير مثبت."};
}

/// Tags a good answer to a GET, and replaces it with 304 when the caller has it already.
Reply conditional(const Request& request, Reply reply)
{
    if (request.method != "GET" || reply.status != 200)
        return reply;
    // The tag is a hash of the body, so equal bodies get equal tags. The comparison takes in the
    // quotes, so the caller must send the tag back exactly as it got it.
    const QString tag = QStringLiteral("\"%1\"").arg(qHash(reply.body), 0, 16);
    reply.headers.append({"ETag", tag});
    if (request.header("If-None-Match") == tag) {
        reply.status = 304;
        reply.body.clear();
    }
    return reply;
}

} // namespace

std::string Call::say(const std::string& english, const std::string& arabic) const
{
    return request.param("locale") == "ar" ? arabic : english;
}

Json& Call::branchOrOwn(const std::string& id) const
{
    if (!id.empty())
        return state.branch(id);
    // Needs a user, so a route with open access must not come here with an empty id.
    return user->branchId.empty() ? state.branches.at(0) : state.branch(user->branchId);
}

void Router::add(const QString& route, Access access, Handler handler)
{
    routes_.push_back({route, access, std::move(handler)});
}

Reply Router::handle(Call call) const
{
    // The first match in order of adding wins, so a route with a fixed segment must be added
    // before one with "*" in its place.
    const auto route =
        std::ranges::find_if(routes_, [&](const Route& candidate) { return call.request.matches(candidate.pattern); });
    if (route == routes_.end())
        return Reply::error(404, call.say("There is no such path.", "المسار غير موجود."));
    // A missing record, thrown as the standard `out_of_range`, gives 404. The JSON library's own
    // exceptions, even its `out_of_range`, do not derive from that one, so a field missing from
    // the body gives 422.
    try {
        call.ids = idsOf(route->pattern, call.request.path);
        admit(call, route->access);
        return conditional(call.request, route->handler(call));
    } catch (const Refusal& refusal) {
        return Reply::error(refusal.status, call.say(refusal.english, refusal.arabic));
    } catch (const std::out_of_range&) {
        return Reply::error(404, call.say("The record was not found.", "السجل المطلوب غير موجود."));
    } catch (const Json::exception&) {
        return Reply::error(422, call.say("The request is malformed.", "بيانات الطلب غير مكتملة."));
    }
}

Reply success(Json fields, int status)
{
    Json body{{"success", true}};
    for (auto& [key, value] : fields.items())
        body[key] = std::move(value);
    return Reply::of(body, status);
}

Reply successWithRows(std::string_view key, const std::vector<const Json*>& rows)
{
    // Dumping the key as JSON adds its quotes and escapes.
    std::string body = R"({"success":true,)" + Json(key).dump() + ":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            body += ',';
        // Invalid UTF-8 is replaced; by default `dump` would throw and the whole answer would be
        // lost.
        body += rows[i]->dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    body += "]}";
    return Reply::ofText(std::move(body));
}

Json pageOf(const Request& request, const char* key, std::size_t rowCount,
            const std::function<Json(std::size_t)>& rowAt)
{
    // A missing or unreadable number reads as 0, which becomes page 1 here and a length of 10
    // below.
    const std::size_t page = std::max(1U, request.param("page").toUInt());
    const std::size_t asked = request.param("length").toUInt();
    const std::size_t length = asked > 0 ? asked : 10;
    Json rows = Json::array();
    // With 23 rows, page 3 of length 10 holds rows 20 to 22, and page 4 is empty. The total is (23
    // + 9) / 10 = 3 pages; no rows still count as one page.
    for (std::size_t i = (page - 1) * length; i < std::min(rowCount, page * length); ++i)
        rows.push_back(rowAt(i));
    const Json pagination{{"page", page},
                          {"itemsPerPage", length},
                          {"totalItems", rowCount},
                          {"totalPages", std::max<std::size_t>(1, (rowCount + length - 1) / length)}};
    return {{key, std::move(rows)}, {"pagination", pagination}};
}

} // namespace vantrel::back_office
