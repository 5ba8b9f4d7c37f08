/*
 * Pins down how a till settles on a branch, keeps that pick through restarts and failed fetches,
 * and hands it to followers. The first test feeds parsed JSON straight into the default rule; the
 * others start a till as the owner, change the office's data or make its list route fail, and read
 * the outcome from the repository. Restart and sign-out matter here because the pick lives both in
 * memory and in the preferences.
 */
#include "features/menu/presentation/branch_bloc.h"
#include "platform/preferences.h"
#include "support/sign_in.h"
#include "support/till_fixture.h"

namespace vantrel::menu {
namespace {

using namespace test;

constexpr auto listRoute = "GET /dashboard/branches/list";
constexpr auto pickKey = "selected_branch_pick_v2";

TEST(BranchRules, TheDefaultIsTheMainBranchUnlessItIsNotWorking)
{
    // A numeric 1 or 1.0 in availability marks a branch as not working, while true, the text "1"
    // or no value leaves it working. So the main branch "b" loses to "a" when it alone has 1.0,
    // but wins again in the last case, where neither works.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {R"([])", std::nullopt},
        {R"([{"id": 7}, {"_id": "b"}])", "7"},
        {R"([{"_id": "a"}, {"_id": "b", "isMain": true, "availability": true}])", "b"},
        {R"([{"_id": "a"}, {"_id": "b", "isMain": true, "availability": "1"}])", "b"},
        {R"([{"_id": "a"}, {"_id": "b", "isMain": true, "availability": 1.0}])", "a"},
        {R"([{"_id": "a", "availability": 1}, {"_id": "b", "isMain": true, "availability": 1}])", "b"},
    };
    for (const auto& [text, expected] : cases) {
        const Json list = Json::parse(text);
        EXPECT_EQ(defaultBranchIdOf(QList<Json>(list.begin(), list.end())), expected) << text;
    }
}

class BranchesTest : public TillFixture {
protected:
    void SetUp() override
    {
        start();
        signIn("owner");
    }

    static BranchRepository& branches() { return sl.get<BranchRepository>(); }
    static void fetch() { await(branches().fetchBranches()); }
    static void fetchForSignIn() { await(branches().fetchBranches(false)); }
};

TEST_F(BranchesTest, APickIsAskedForOnceAndRememberedOffline)
{
    fetchForSignIn();
    EXPECT_EQ(branches().selectedBranchId(), sample::mainBranch);
    EXPECT_TRUE(branches().needsBranchPick());
    await(branches().selectBranch(sample::secondBranch));
    const auto listed = branches().branches();

    setOnline(false);
    restart();
    // No server can be reached from here on, so the list and the pick checked below come from what
    // the till stored.
    EXPECT_FALSE(await(branches().restoreFromCache()));
    fetch();
    EXPECT_EQ(branches().selectedBranchId(), sample::secondBranch);
    EXPECT_EQ(branches().branches(), listed);
    EXPECT_FALSE(branches().loadFailed());
}

TEST_F(BranchesTest, APickThatStoppedWorkingIsForgotten)
{
    fetch();
    await(branches().selectBranch(sample::secondBranch));
    office.state().branch(sample::secondBranch)["availability"] = 1;

    restart();
    restoreSession();
    await(branches().restoreFromCache());
    // The cache still offers the stale pick; it takes the office's list, fetched next, to drop it.
    EXPECT_EQ(branches().selectedBranchId(), sample::secondBranch);
    fetch();

    EXPECT_EQ(branches().selectedBranchId(), sample::mainBranch);
    EXPECT_TRUE(branches().needsBranchPick());
    EXPECT_FALSE(sl.get<Preferences>().contains(pickKey));
}

TEST_F(BranchesTest, TheOnlyBranchIsConfirmedEvenWhenNotWorking)
{
    office.state().branches.resize(1);
    office.state().branches[0]["availability"] = 1;
    fetch();
    EXPECT_EQ(branches().selectedBranchId(), sample::mainBranch);
    EXPECT_TRUE(branches().pickConfirmed());
}

TEST_F(BranchesTest, APickWinsOverAFetchInFlight)
{
    fetch();
    for (const Fault& fault : {Fault::hang(), Fault::error(400).held()}) {
        office.failOnce(listRoute, fault);
        auto fetching = branches().fetchBranches(false);
        // The request must have reached the office before the pick is made, or there would be no
        // fetch in flight to win over.
        ASSERT_EVENTUALLY(office.heldCount() == 1);
        await(branches().selectAllBranches());
        office.release();
        await(std::move(fetching));
        EXPECT_TRUE(branches().allBranches());
    }
    // With nothing overtaking it, the same kind of fetch does drop the all-branches pick, yet does
    // not ask for a new one.
    fetchForSignIn();
    EXPECT_FALSE(branches().allBranches());
    EXPECT_FALSE(branches().needsBranchPick());
}

TEST_F(BranchesTest, OneUsersListIsNotTakenForAnothers)
{
    fetchForSignIn();
    clock.advance(59s);
    EXPECT_TRUE(branches().signInListFresh());
    signOut();
    signIn("cashier");
    // No time has passed since the check above; the change of user alone makes the list stale.
    EXPECT_FALSE(branches().signInListFresh());

    office.failOnce(listRoute, Fault::error(400));
    fetchForSignIn();
    EXPECT_TRUE(branches().loadFailed());
    EXPECT_EQ(branches().selectedBranchId(), std::nullopt);

    fetchForSignIn();
    // The list counts as fresh at 59 seconds and no longer at 60.
    clock.advance(60s);
    EXPECT_FALSE(branches().signInListFresh());
}

TEST_F(BranchesTest, TheFirstFetchIsFollowedAndLaterPicksAreNot)
{
    auto& bloc = sl.get<BranchBloc>();
    QStringList handed;
    const auto following = followBranchFetch(bloc, [&](const QString& id) { handed.append(id); });

    bloc.add(BranchFetchRequested{});
    await(bloc.firstWhere([](const BranchState& state) { return !state.isLoading; }));
    bloc.add(BranchSelected{sample::secondBranch});
    settle();

    EXPECT_EQ(handed, QStringList{sample::mainBranch});
    EXPECT_EQ(bloc.state().getSelectedBranchName("en"), branches().branches().last().nameEN);
}

} // namespace
} // namespace vantrel::menu
