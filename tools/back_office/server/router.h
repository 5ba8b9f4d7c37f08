#pragma once

#include "back_office/request.h"
#include "back_office/state.h"

#include <QDateTime>

#include <functional>
#include <string_view>
#include <vector>

namespace vantrel::back_office {

/// Thrown by a route, before it changes anything, to refuse its request.
struct Refusal {
    int status;
    std::string english;
    std::string arabic;
};

/// What a route works with.
struct Call {
    State& state;
    const Request& request;
    std::int64_t now;
    std::function<void(const Json&)> announce; ///< Pushes a message on the feed.
    User* user = nullptr;                      ///< Set on every route that needs a token.
    std::vector<std::string> ids = {};         ///< The path's "*" segments, decoded.

    const Json& body() const { return request.json; }
    std::string param(const char* name) const { return request.param(name).toStdString(); }
    /// The sentence in the language that the request asks for.
    std::string say(const std::string& english, const std::string& arabic) const;
    /// That branch; or, for an empty id, the user's own or the first.
    Json& branchOrOwn(const std::string& id) const;
};

enum class Access {
    Open,
    Renewable, ///< An expired token will do.
    SignedIn,
    Selling, ///< Signed in, and the cashier app is installed.
};

class Router {
public:
    using Handler = std::function<Reply(Call&)>;

    void add(const QString& route, Access access, Handler handler);
    Reply handle(Call call) const;

private:
    struct Route {
        QString pattern;
        Access access;
        Handler handler;
    };

    std::vector<Route> routes_;
};

/// {"success": true} and these fields.
Reply success(Json fields = Json::object(), int status = 200);
/// {"success": true, key: rows}, written from where the rows are kept rather than from a copy of them: a board's
/// answer holds every live order.
Reply successWithRows(std::string_view key, const std::vector<const Json*>& rows);

/// One page of `rows` under `key`, by the request's "page" and "length", with its "pagination".
Json pageOf(const Request& request, const char* key, std::size_t rowCount,
            const std::function<Json(std::size_t)>& rowAt);

} // namespace vantrel::back_office
