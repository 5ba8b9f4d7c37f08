/*
 * Takes the session through its changes by sending events to the real `AuthBloc` and waiting for
 * the state that settles each one. The services must be registered first, as everything is fetched
 * from the locator.
 */
#include "support/sign_in.h"

#include "back_office/sample.h"
#include "features/menu/domain/branch_repository.h"
#include "runtime/service_locator.h"
#include "support/async.h"

namespace vantrel::test {
namespace {

using namespace auth;

AuthState outcomeOf(AuthEvent event)
{
    auto& bloc = sl.get<AuthBloc>();
    // Begins to listen before the event is added, so the outcome cannot slip past. Loading is
    // skipped; failures count as outcomes too.
    auto outcome = bloc.firstWhere([](const AuthState& state) { return state.status != AuthStatus::loading; });
    bloc.add(std::move(event));
    return await(std::move(outcome));
}

} // namespace

AuthState signIn(const std::string& roleOrEmail)
{
    const auto name = QString::fromStdString(roleOrEmail);
    const QString email = name.contains('@') ? name : name + "@example.com";
    const AuthState outcome = outcomeOf(AuthLoginRequested{email, back_office::sample::password});
    if (!outcome.isAuthenticated())
        throw Error(email + " was not signed in: " + outcome.error.value_or("a code is needed"));

    const auto& bloc = sl.get<AuthBloc>();
    // Being authenticated is not the end: `apps` is filled only by the refresh that follows.
    waitUntil([&] { return bloc.state().apps.has_value(); }, "the refresh after the sign-in");
    settle();
    return bloc.state();
}

void enterBranch(const QString& branch)
{
    auto& branches = sl.get<menu::BranchRepository>();
    await(branches.fetchBranches());
    await(branches.selectBranch(branch));
}

void signOut()
{
    auto& bloc = sl.get<AuthBloc>();
    bloc.add(AuthLogoutRequested{});
    waitUntil([&] { return bloc.state().status == AuthStatus::unauthenticated; }, "the sign-out");
    settle();
}

AuthState restoreSession()
{
    return outcomeOf(AuthAppStarted{});
}

} // namespace vantrel::test
