/*
 * Signs users in, activates their accounts, renews their sessions and switches apps on or off.
 * login() gives an activated user a session at once and any other user an activation token, which
 * activate() and resendCode() then expect in the Authorization header. checkSession() returns the
 * full session data again and replaces an access token that has run out. The remaining routes read
 * the restaurant's data and the apps.
 */
#include "back_office/routes/routes.h"

#include <algorithm>

namespace vantrel::back_office {
namespace {

Json userData(const User& user)
{
    Json data{{"id", user.id},
              {"role", user.role},
              {"username", user.name},
              {"email", user.email},
              {"phone", nullptr},
              {"accountVerified", user.activated},
              {"emailVerified", user.activated},
              {"phoneVerified", false},
              {"hasCustomPermissions", user.permissionRoutes.is_array()}};
    // The list is sent only when it is an array, in step with hasCustomPermissions, so a client
    // can test that flag before reading it.
    if (user.permissionRoutes.is_array())
        data["customPermissionsRoutes"] = user.permissionRoutes;
    return data;
}

Json sessionOf(const Call& call, const User& user, const std::string& token)
{
    return {{"accessToken", token}, {"userData", userData(user)}, {"restaurantData", call.state.restaurant}};
}

Reply login(Call& call)
{
    const auto user = std::ranges::find(call.state.users, textAt(call.body(), "email"), &User::email);
    // An unknown e-mail and a wrong password get the same answer. It goes out with status 200, so
    // the client must look at the body to see the refusal.
    if (user == call.state.users.end() || user->password != textAt(call.body(), "password"))
        throw Refusal{200, "No account matches this e-mail and password.",
                      "لا يوجد حساب بهذا البريد الإلكتروني وكلمة المرور."};
    if (user->activated)
        return success(sessionOf(call, *user, call.state.issueToken(user->id, call.now)));

    const std::string token = call.state.newId("activation");
    // The token leads back to the user's id, so the following steps need neither e-mail nor
    // password.
    call.state.activationTokens[token] = user->id;
    return success({{"activateToken", token}});
}

// Returns the stored user and not a copy, which is why the change that activate() makes lasts.
User& userToActivate(const Call& call)
{
    const auto found = call.state.activationTokens.find(call.request.header("Authorization").toStdString());
    if (found == call.state.activationTokens.end())
        throw Refusal{401, "The code has expired. Please sign in again.", "انتهت صلاحية الرمز. سجّل الدخول من جديد."};
    return call.state.user(found->second);
}

Reply activate(Call& call)
{
    User& user = userToActivate(call);
    if (textAt(call.body(), "otp") != sample::oneTimeCode)
        throw Refusal{200, "The code is not correct.", "رمز التحقق غير صحيح."};
    user.activated = true;
    // Hands out just the access token; the user and restaurant data come from checkSession().
    return success({{"accessToken", call.state.issueToken(user.id, call.now)}});
}

Reply resendCode(Call& call)
{
    // Called only for its refusal of an unknown token; the user it returns is not needed.
    userToActivate(call);
    return success();
}

Reply checkSession(Call& call)
{
    std::string token = call.request.header("Authorization").toStdString();
    // A token counts as expired from the very second of expiresAt. The caller must go on with the
    // token in the answer, which may be a new one. The lookup throws if the token is not stored.
    if (call.state.tokens.at(token).expiresAt <= call.now)
        token = call.state.issueToken(call.user->id, call.now);

    Json apps = Json::array();
    for (const Json& app : call.state.apps) {
        apps.push_back({{"name", field(app, "name")},
                        {"installed", field(app, "installed")},
                        {"available", field(app, "available")}});
    }
    Json session = sessionOf(call, *call.user, token);
    session["apps"] = apps;
    return success(session);
}

// Fewer roles qualify than for the reports; others need a custom permission entry for the "Apps"
// route.
bool mayChangeApps(const User& user)
{
    return user.role == "owner" || user.role == "superadmin" ||
           std::ranges::any_of(user.permissionRoutes,
                               [](const Json& route) { return textAt(route, "route") == "Apps"; });
}

Reply setInstalled(Call& call, bool installed)
{
    if (!mayChangeApps(*call.user))
        throw Refusal{403, "Only the owner may change the apps.", "تغيير التطبيقات من صلاحية المالك فقط."};
    Json& app = call.state.app(textAt(call.body(), "appName"));
    // An app that is unavailable or static is left as it is, and the client gets an ordinary reply
    // with success set to false.
    if (!flagAt(app, "available") || flagAt(app, "static"))
        return Reply::of(
            {{"success", false}, {"message", call.say("This app cannot be changed.", "لا يمكن تغيير هذا التطبيق.")}});
    // Sets the state outright instead of toggling it, so repeating a request does no harm.
    app["installed"] = installed;
    return success({{"message", installed ? call.say("The app was installed.", "تم تثبيت التطبيق.")
                                          : call.say("The app was removed.", "تمت إزالة التطبيق.")}});
}

} // namespace

void addSessionRoutes(Router& router)
{
    router.add("POST /dashboard/users/login", Access::Open, login);
    router.add("POST /dashboard/users/activate", Access::Open, activate);
    router.add("POST /dashboard/users/activate/resend", Access::Open, resendCode);
    // Has an access level of its own, since the handler must also be reached with an expired token
    // to renew it.
    router.add("GET /dashboard/users/auth", Access::Renewable, checkSession);
    router.add("GET /dashboard/settings/restaurant", Access::SignedIn,
               [](Call& call) { return success(call.state.restaurant); });
    router.add("GET /dashboard/settings/tax-info", Access::SignedIn,
               [](Call& call) { return success({{"tax", textAt(call.state.restaurant, "taxNumber")}}); });
    router.add("GET /dashboard/apps", Access::SignedIn,
               [](Call& call) { return success({{"apps", call.state.apps}}); });
    router.add("POST /dashboard/apps/install", Access::SignedIn, [](Call& call) { return setInstalled(call, true); });
    router.add("POST /dashboard/apps/uninstall", Access::SignedIn,
               [](Call& call) { return setInstalled(call, false); });
}

} // namespace vantrel::back_office
