/*
 * Follows a signed-in session through restarts, token changes, slow answers, timers and sign-out.
 * The office plays the server and can fail, hold or refuse requests, while a clock moved by hand
 * fires the timers. Many tests hold an answer, change the session and release it, to prove that a
 * late answer cannot bring back or overwrite anything. Others count the session reads, which shows
 * when the bloc asked the server.
 */
#include "auth_fixture.h"
#include "platform/preferences.h"

#include <QDir>

namespace vantrel::test {
namespace {

class Session : public AuthFixture {
protected:
    /// The session reads since the last call. Requests leave in order, so they are all in once a later one is answered.
    int sessionReads()
    {
        settle();
        // This is the later request: once it is answered, the earlier session reads have been
        // counted by the office.
        await(repository().fetchApps("en"));
        const int reads = office.count(sessionRoute);
        // Clearing makes the next call start from zero, so tests also call this just to discard
        // the reads of signing in.
        office.clearRequests();
        return reads;
    }

    int readsAfter(Duration wait)
    {
        clock.advance(wait);
        return sessionReads();
    }

    /// Starts a refresh whose answer, made now, stays on the way.
    void holdARefresh()
    {
        // Compared with the count from before, so a request held earlier does not end the wait.
        const int held = office.heldCount();
        office.failOnce(sessionRoute, Fault::commitThenHang());
        bloc().add(AuthUserRefreshRequested{});
        waitUntil([&] { return office.heldCount() > held; });
    }
};

class UndeletableSecrets : public Session {
    struct Storage : InMemorySecureStorage {
        using InMemorySecureStorage::InMemorySecureStorage;
        Task<> remove(QString) override
        {
            // Fails after a turn of the event loop, as real storage would, not during the call
            // itself.
            co_await nextTurn();
            throw Error("The entry is locked");
        }
    };

    void adjustPlatform(PlatformLayers& platform) override
    {
        platform.secureStorage = std::make_unique<Storage>(machine);
    }
};

TEST_F(Session, IsKeptAcrossARestartWithTheServerDown)
{
    const AuthState before = signIn();
    office.stop();
    restart();
    EXPECT_EQ(restoreSession(), before);
    // Failing to reach the server is no refusal, so the check throws but state and token stay.
    EXPECT_THROW(await(repository().checkAuth()), NetworkException);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(savedToken(), before.accessToken);
}

TEST_F(Session, EndsOnceWhenTheRestoredTokenIsRefused)
{
    signIn();
    // Tokens are refused before the restart, so the cached session is restored first and ended by
    // the check that follows. That is why the test waits for the state to change.
    office.refuseTokens();
    restart();
    countSignOuts();
    restoreSession();
    ASSERT_EVENTUALLY(state() == AuthState::unauthenticated());
    expectNothingKept();
    EXPECT_EQ(signOuts, 1);
    EXPECT_FALSE(QFile::exists(logoPath()));
    EXPECT_TRUE(DeliveryApps::listed().isEmpty());
}

TEST_F(Session, ATokenFromAnEarlierVersionMovesToSecureStorageAndNeedsTheServer)
{
    const QString token = office.tokenFor(sample::waiter);
    // Puts the token in the plain preferences, where no user is cached beside it.
    await(sl.get<Preferences>().setString("access_token", token));
    countSignOuts();
    // With the server failing there is no user to show, so the till stays signed out. The token
    // has moved nevertheless, and the next start succeeds with it.
    office.failOnce(sessionRoute, Fault::error(503));
    EXPECT_EQ(restoreSession(), AuthState::unauthenticated());
    EXPECT_EQ(signOuts, 0);
    EXPECT_EQ(savedToken(), token);
    EXPECT_FALSE(sl.get<Preferences>().contains("access_token"));

    restart();
    EXPECT_EQ(restoreSession().role(), "waiter");
}

TEST_F(Session, AnExpiredTokenIsExchangedAndARefusedOneEndsTheSession)
{
    const AuthState first = signIn();
    countSignOuts();
    // An expired token can still be exchanged: the request is repeated with a new one and the
    // caller notices nothing. A refused token cannot, so the caller gets the exception and the
    // session ends.
    office.expireTokens();
    await(repository().fetchApps("en"));
    EXPECT_NE(api().authToken, first.accessToken);
    EXPECT_EQ(savedToken(), api().authToken);

    office.refuseTokens();
    EXPECT_THROW(await(repository().fetchApps("en")), UnauthorizedException);
    EXPECT_EQ(state(), AuthState::unauthenticated());
    EXPECT_EQ(signOuts, 1);
    expectNothingKept();
}

TEST_F(Session, ACheckAnsweredAfterSignOutRestoresNothing)
{
    // The check makes more than one request, so it is interrupted once at the user and once at the
    // restaurant settings.
    for (const char* slowRoute : {sessionRoute, "/dashboard/settings/restaurant"}) {
        signIn();
        office.failOnce(slowRoute, Fault::commitThenHang());
        auto check = repository().checkAuth();
        ASSERT_EVENTUALLY(office.heldCount() == 1);
        signOut();
        office.release();
        EXPECT_THROW(await(std::move(check)), SessionChangedException);
        expectNothingKept();
        EXPECT_FALSE(QFile::exists(logoPath()));
    }
}

TEST_F(Session, ARefusalMeantForTheEarlierUserLeavesTheNextSignedIn)
{
    signIn("cashier");
    // The two faults are used up by the check and the refresh, so signing in as the owner meets
    // none of them.
    office.failOnce(sessionRoute, Fault::error(401).held(), 2);
    auto check = repository().checkAuth();
    auto refresh = repository().refreshTokenForRetry();
    ASSERT_EVENTUALLY(office.heldCount() == 2);
    signOut();
    const AuthState owner = signIn("owner");

    office.release();
    EXPECT_THROW(await(std::move(check)), UnauthorizedException);
    // The late refusal yields no token for a retry, and it must not sign out the owner either.
    EXPECT_EQ(await(std::move(refresh)), std::nullopt);
    EXPECT_EQ(state(), owner);
    EXPECT_EQ(savedToken(), owner.accessToken);
}

TEST_F(UndeletableSecrets, ATokenThatCannotBeDeletedIsEmptied)
{
    signIn();
    // Removing the entry throws, so sign-out has to overwrite it with an empty text. Otherwise the
    // restart would find the token and restore the session.
    signOut();
    restart();
    EXPECT_EQ(restoreSession(), AuthState::unauthenticated());
}

TEST_F(Session, SignOutEndsEvenWhenThePreferencesCannotBeWritten)
{
    signIn();
    countSignOuts();
    auto& preferences = sl.get<Preferences>();
    // Leaves an old token in the preferences, so that sign-out has something to remove from a file
    // it cannot write.
    await(preferences.setString("access_token", "old"));
    const QString file = folders().data + "/preferences.json";
    // A folder with content now stands where the file was, so it cannot be replaced. The probe
    // below proves that writing does fail.
    ASSERT_TRUE(QFile::remove(file) && QDir{}.mkpath(file + "/blocked"));
    ASSERT_THROW(await(preferences.setBool("probe", true)), Error);

    signOut();
    EXPECT_EQ(signOuts, 1);
    expectNothingKept();
}

TEST_F(Session, ASlowRefreshNeverOverwritesALaterOne)
{
    signIn();
    // A reference into the office's own data: changing it changes what later answers contain, but
    // not one already made.
    std::string& name = office.state().user(sample::cashier).name;
    name = "Earlier";
    holdARefresh();
    name = "Later";
    // The second answer also brings a different markup, because the delivery apps live outside the
    // bloc's state and could be overwritten separately.
    office.state().restaurant["deliveryApps"] = R"([{"key": "jahez", "markup": 7}])"_json;
    bloc().add(AuthUserRefreshRequested{});
    ASSERT_EVENTUALLY(state().user->username == "Later");

    office.release();
    // Called only for its waiting, so that the released answer has been handled before the state
    // is compared.
    sessionReads();
    EXPECT_EQ(state().user->username, "Later");
    EXPECT_EQ(DeliveryApps::markupOf("jahez"), 7);
}

TEST_F(Session, RefreshesEveryFiveMinutesAndChecksEveryThirtyUntilSignOut)
{
    signIn();
    sessionReads();
    // Minutes 5 to 25 bring one refresh each. At minute 30 the refresh and the check fall
    // together, hence two reads.
    for (int refresh = 1; refresh < 6; ++refresh)
        EXPECT_EQ(readsAfter(5min), 1);
    EXPECT_EQ(readsAfter(5min), 2);

    signOut();
    EXPECT_FALSE(clock.hasTimerIn(5min));
    EXPECT_FALSE(clock.hasTimerIn(30min));
}

TEST_F(Session, RefusalsRefreshTheUserAtMostOnceAMinute)
{
    signIn("cashier");
    sessionReads();
    const auto readsAfterRefusal = [this](Duration wait) {
        clock.advance(wait);
        // The cashier may not install apps, and it is this refusal that asks for a refresh of the
        // user.
        EXPECT_THROW(await(repository().installApp("cashier", "en")), ApiException);
        return sessionReads();
    };
    EXPECT_EQ(readsAfterRefusal(0s), 1);
    EXPECT_EQ(readsAfterRefusal(59s), 0);
    // A missing module refreshes at once, in spite of the minute. It does not start a new minute
    // either: one more second completes the 60 since the first refusal, and the next one refreshes
    // again.
    api().onModuleMissing();
    EXPECT_EQ(sessionReads(), 1);
    EXPECT_EQ(readsAfterRefusal(1s), 1);
}

TEST_F(Session, FollowsAnInstallForSixStepsOrUntilTheAppIsUsable)
{
    office.state().app("cashier")["installed"] = false;
    signIn("owner");
    sessionReads();
    bloc().add(AuthAppInstalled{"cashier"});
    EXPECT_EQ(sessionReads(), 1);
    // The six steps and the idle minute after them take 243 seconds, which stays below the
    // five-minute refresh that would add a read.
    for (const Duration step : {3s, 10s, 20s, 30s, 60s, 60s})
        EXPECT_EQ(readsAfter(step), 1);
    EXPECT_EQ(readsAfter(60s), 0);

    office.state().app("cashier")["installed"] = true;
    bloc().add(AuthAppInstalled{"cashier"});
    ASSERT_EVENTUALLY(state().apps->isUsable("cashier"));
    sessionReads();
    // 13 seconds cover the first two steps, 3 and 10, which no longer run once the app is usable.
    EXPECT_EQ(readsAfter(13s), 0);
}

} // namespace
} // namespace vantrel::test
