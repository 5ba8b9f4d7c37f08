/*
 * Gives the sign-in and session tests short access to the running till and a way to send steps to
 * AuthBloc. The accessors look their object up on each call, so after a restart they reach the new
 * one. Tests usually submit a step, read state() and then compare it with the stored token and
 * cached rows.
 */
#pragma once

#include "app/platform_layers.h"
#include "core/database/database_helper.h"
#include "core/events/app_event_bus.h"
#include "core/network/api_client.h"
#include "support/sign_in.h"
#include "support/till_fixture.h"

#include <QFile>

namespace vantrel::test {

using namespace auth;

inline constexpr char loginRoute[] = "POST /dashboard/users/login";
inline constexpr char sessionRoute[] = "GET /dashboard/users/auth";

class AuthFixture : public TillFixture {
protected:
    static AuthBloc& bloc() { return sl.get<AuthBloc>(); }
    static const AuthState& state() { return bloc().state(); }
    static AuthRepository& repository() { return sl.get<AuthRepository>(); }
    static ApiClient& api() { return sl.get<ApiClient>(); }
    static qsizetype cachedRows() { return await(sl.get<DatabaseHelper>().query("SELECT key FROM auth_cache")).size(); }

    QString savedToken() const { return machine.secrets.value("access_token"); }
    QString logoPath() const { return folders().documents + "/restaurant_logo.png"; }

    /// Sends a sign-in step and waits for its end.
    static void submit(AuthEvent event)
    {
        // The first settle lets the event be taken up, so that the wait does not end on the status
        // from before it.
        bloc().add(std::move(event));
        settle();
        waitUntil([] { return state().status != AuthStatus::loading; });
        settle();
    }

    // Counts from this call on. Call it again after a restart, which brings a new event bus.
    void countSignOuts()
    {
        signOutWatch_ = sl.get<AppEventBus>().on<UserSignedOut>().listen([this](auto) { ++signOuts; });
    }

    // Looks at the three places a session could survive in: the client's memory, secure storage
    // and the cache table.
    void expectNothingKept()
    {
        settle();
        EXPECT_EQ(api().authToken, std::nullopt);
        EXPECT_EQ(savedToken(), "");
        EXPECT_EQ(cachedRows(), 0);
    }

    int signOuts = 0;

private:
    Subscription signOutWatch_;
};

} // namespace vantrel::test
