/*
 * Signs users in by password and by one-time code against the test office and checks what is kept
 * afterwards. Steps sent through submit go the way of the bloc and end in its state, while login
 * calls the repository directly and so shows its exceptions and its session. A newcomer first
 * receives an activation token, which the code step then sends back. The later tests cover what a
 * session brings along: tax number, logo, VAT and apps.
 */
#include "auth_fixture.h"
#include "core/auth/till.h"
#include "core/network/web_socket_client.h"
#include "features/menu/domain/branch_repository.h"
#include "platform/preferences.h"

#include <QDirIterator>

namespace vantrel::test {
namespace {

class SignIn : public AuthFixture {
protected:
    // Throws when the reply is anything but a success, for example a request for a code.
    static AuthSession login()
    {
        return std::get<LoginSuccess>(await(repository().login(sample::cashier, sample::password))).session;
    }

    // Leaves the till waiting for the code and returns the token that has to go with it.
    static QString beginActivation()
    {
        submit(AuthLoginRequested{sample::newcomer, sample::password});
        EXPECT_EQ(state().status, AuthStatus::needsOtp);
        return state().activateToken.value();
    }
};

TEST_F(SignIn, BringsTheSessionAndKeepsTheTokenInSecureStorageOnly)
{
    const AuthState session = signIn("chef");
    const QString token = session.accessToken.value();
    EXPECT_EQ(session.role(), "chef");
    EXPECT_TRUE(session.logoBytes);
    EXPECT_FALSE(DeliveryApps::listed().isEmpty());
    EXPECT_EQ(savedToken(), token);
    // The socket client must hold the same role and token as the session, or it would connect as
    // someone else.
    EXPECT_EQ(sl.get<WebSocketClient>().roleOf(), "chef");
    EXPECT_EQ(sl.get<WebSocketClient>().tokenOf(), token);

    int files = 0;
    for (QDirIterator each{folders().data, QDir::Files}; each.hasNext(); ++files) {
        QFile file{each.next()};
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(token.toUtf8())) << file.fileName().toStdString();
    }
    // Without this the loop would also pass on an empty folder and prove nothing.
    EXPECT_GT(files, 0);
}

TEST_F(SignIn, AWrongPasswordGoesOutUntouchedAndShowsTheServersSentence)
{
    submit(AuthLoginRequested{sample::cashier, " wrong "});
    // The spaces around the password are part of it, so they must reach the server untrimmed.
    EXPECT_EQ(office.lastRequest(loginRoute).json, (Json{{"email", sample::cashier}, {"password", " wrong "}}));
    EXPECT_EQ(state(), AuthState::unauthenticated("لا يوجد حساب بهذا البريد الإلكتروني وكلمة المرور."));
    submit(AuthErrorCleared{});
    EXPECT_EQ(state(), AuthState::unauthenticated());
}

TEST_F(SignIn, AnUnreadableUserOrAnUnsavedTokenLeavesNoTokenBehind)
{
    // The reply carries a token, but the numeric id makes the user unreadable. The token must be
    // given up along with the user.
    office.failOnce(loginRoute, Fault::answer(200, {{"accessToken", "t"}, {"userData", {{"id", 7}}}}));
    EXPECT_THROW(login(), JsonError);
    expectNothingKept();

    // Now the reply is fine but the token cannot be saved. A session that would be lost at the
    // next start is refused at once.
    machine.secureStorageFails = true;
    EXPECT_THROW(login(), Error);
    expectNothingKept();

    const QString activation = beginActivation();
    // The server accepts the code, yet saving fails. The till stays at the code step, so the same
    // activation can be tried again.
    submit(AuthOtpVerifyRequested{activation, sample::oneTimeCode});
    EXPECT_EQ(state().status, AuthStatus::needsOtp);
    expectNothingKept();

    machine.secureStorageFails = false;
    // Storage works again, so this attempt gets as far as reading the user and fails there. The
    // token obtained before that has to go as well.
    office.failOnce(sessionRoute, Fault::answer(200, {{"userData", {{"id", 7}}}}));
    submit(AuthOtpVerifyRequested{activation, sample::oneTimeCode});
    EXPECT_EQ(state().status, AuthStatus::needsOtp);
    expectNothingKept();
}

TEST_F(SignIn, ANewcomerConfirmsTheCodeWithTheActivationToken)
{
    const QString activation = beginActivation();
    submit(AuthOtpVerifyRequested{activation, "0000"});
    // A wrong code keeps the activation token in the state, because the next attempt and a resend
    // need it.
    EXPECT_EQ(
        state(),
        (AuthState{.status = AuthStatus::needsOtp, .error = "رمز التحقق غير صحيح.", .activateToken = activation}));

    bloc().add(AuthOtpResendRequested{activation});
    ASSERT_EVENTUALLY(office.count("/dashboard/users/activate/resend") == 1);
    // The activation token is sent bare, without a scheme in front of it.
    EXPECT_EQ(office.lastRequest().header("Authorization"), activation);

    submit(AuthOtpVerifyRequested{activation, "1234"});
    const auto request = office.lastRequest("/dashboard/users/activate");
    // The code travels as text, so that leading zeros would survive.
    EXPECT_EQ(request.body, R"({"otp":"1234"})");
    EXPECT_EQ(request.header("Authorization"), activation);
    EXPECT_TRUE(state().isAuthenticated());
    EXPECT_TRUE(state().apps);
}

TEST_F(SignIn, AnExpiredActivationStartsOverWithoutATokenRefresh)
{
    // The changed token is one the office does not know. Its refusal must lead back to the start
    // and not to an exchange of tokens, which the missing session read proves.
    submit(AuthOtpVerifyRequested{beginActivation() + "-old", "1234"});
    EXPECT_EQ(state().status, AuthStatus::unauthenticated);
    EXPECT_TRUE(state().error);
    EXPECT_FALSE(state().activateToken);
    EXPECT_EQ(office.count(sessionRoute), 0);
}

TEST_F(SignIn, ACodeSignInNeverInheritsTheEarlierUsersCache)
{
    signIn("owner");
    // Only the token is lost; the owner's cached rows are still there when the newcomer signs in.
    machine.secrets.clear();
    restart();
    // The read of the full user fails, so there is no fresh answer to replace the owner's cached
    // one.
    office.failOnce(sessionRoute, Fault::error(503));
    submit(AuthOtpVerifyRequested{beginActivation(), "1234"});

    restart();
    // This start reads the cache, and the email shows whose data the code sign-in left in it.
    EXPECT_EQ(restoreSession().user.value().email, sample::newcomer);
}

TEST_F(SignIn, LooksUpTheTaxNumberOnlyWhenTheReplyLacksIt)
{
    constexpr auto taxRoute = "/dashboard/settings/tax-info";
    // A null is an answer, meaning that there is no number, so it needs no lookup. Only the absent
    // member below does.
    office.state().restaurant["taxNumber"] = nullptr;
    EXPECT_EQ(login().restaurant.taxNumber, std::nullopt);
    EXPECT_EQ(office.count(taxRoute), 0);

    office.state().restaurant.erase("taxNumber");
    // A numeric tax number is accepted and turned into text.
    office.failOnce(taxRoute, Fault::answer(200, {{"success", true}, {"tax", 3001}}));
    EXPECT_EQ(login().restaurant.taxNumber, "3001");
    // A failed lookup keeps the number known from before, whereas an empty answer removes it.
    office.failOnce(taxRoute, Fault::error(500));
    EXPECT_EQ(login().restaurant.taxNumber, "3001");
    office.failOnce(taxRoute, Fault::answer(200, {{"success", true}, {"tax", ""}}));
    EXPECT_EQ(login().restaurant.taxNumber, std::nullopt);
}

TEST_F(SignIn, KeepsItsLogoWhenTheAddressGivesNoImageAndDropsADamagedFile)
{
    const auto logo = login().logoBytes;
    ASSERT_TRUE(logo);
    // The new address answers with bytes that are no image, so the logo saved earlier stays in
    // use.
    office.state().restaurant["logo"] = office.baseUrl() + "/gone.png";
    office.failAlways("/gone.png", Fault::garbage());
    EXPECT_EQ(login().logoBytes, logo);

    // Cut to three bytes, the saved file is no image either. With no other source left the session
    // has no logo, and the file is deleted.
    ASSERT_TRUE(QFile::resize(logoPath(), 3));
    EXPECT_EQ(login().logoBytes, std::nullopt);
    EXPECT_FALSE(QFile::exists(logoPath()));
}

TEST_F(SignIn, TheTillChargesVatAsItsBranchDoes)
{
    // Before anyone has signed in the till charges VAT.
    EXPECT_TRUE(tillChargesVat());
    // A branch that is a separate franchise goes by its own tax number. Here that is empty, so it
    // charges none, while the main branch still does.
    office.state().branch(sample::secondBranch).update({{"separatedFranchise", true}, {"taxNumber", ""}});
    signIn("owner");
    auto& branches = sl.get<menu::BranchRepository>();
    // The branches are fetched first, so that the choice below finds them.
    await(branches.fetchBranches());
    await(branches.selectBranch(sample::mainBranch));
    EXPECT_TRUE(tillChargesVat());
    await(branches.selectBranch(sample::secondBranch));
    EXPECT_FALSE(tillChargesVat());
}

TEST_F(SignIn, TheOwnerListsAndChangesTheApps)
{
    signIn("owner");
    EXPECT_EQ(await(sl.get<UninstallAppUseCase>().call("cashier", "en")), "The app was removed.");
    const QList<AppListing> catalogue = await(sl.get<FetchAppsUseCase>().call("en"));
    // The language goes out as exactly one query parameter.
    EXPECT_EQ(office.lastRequest("/dashboard/apps").params("locale"), QStringList{"en"});
    const auto cashier = std::ranges::find(catalogue, "cashier", &AppListing::name);
    ASSERT_NE(cashier, catalogue.end());
    EXPECT_FALSE(cashier->installed);

    // The status is 200, so only the success member tells that the install was refused. The
    // server's message reaches the caller trimmed.
    office.failOnce("/dashboard/apps/install", Fault::answer(200, {{"success", false}, {"message", " Not now "}}));
    // The await stands inside the lambda, because the exception appears only when the task is
    // awaited.
    EXPECT_THAT([] { await(sl.get<InstallAppUseCase>().call("cashier", "ar")); },
                testing::Throws<AppInstallRefused>(testing::Property(&AppInstallRefused::message, QString{"Not now"})));
}

} // namespace
} // namespace vantrel::test
