/*
 * Checks how state spreads: blocs that turn events into states, streams, effects that follow the
 * values they read, and the locator that builds services. Delivery is put off to a later turn, so
 * the tests change something, settle or advance the clock, and then compare the recorded values.
 * What is missing from a record matters as much as what is in it.
 */
#include "runtime/bloc.h"
#include "runtime/clock.h"
#include "runtime/service_locator.h"
#include "support/async.h"
#include "support/fake_clock.h"

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

using testing::ElementsAre;

struct Set {
    int value;
};
struct SetLater {
    int value;
};

class NumberBloc : public Bloc<std::variant<Set, SetLater>, int> {
    void handle(Event event) override
    {
        // The overload is chosen by the event's type; one returns nothing and the other a task.
        dispatch(event, [this](auto e) { return on(e); });
    }

    void on(Set event) { emit(event.value); }

    Task<> on(SetLater event)
    {
        co_await delay(1s);
        emit(event.value);
    }
};

TEST(Bloc, HandlesEventsQueuedAndSideBySideAndSkipsEqualStates)
{
    FakeClock clock;
    NumberBloc bloc;
    std::vector<int> seen;
    const auto watch = bloc.stream().listen([&](int state) { seen.push_back(state); });

    bloc.add(SetLater{3});
    bloc.add(Set{1});
    bloc.add(Set{1});
    bloc.add(Set{2});
    // The events are only queued so far, so the starting state still stands.
    EXPECT_EQ(bloc.state(), 0);

    clock.advance(1s);
    // The 3 was added first but waits a second without holding up the others; the second 1 equals
    // the current state and is not emitted.
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST(Stream, ReachesOnlyThoseWhoListenedBeforeAndStillDo)
{
    Stream<int> stream;
    std::vector<int> seen;
    auto guard = std::make_unique<QObject>();
    stream.listen(guard.get(), [&](int) { FAIL(); });
    stream.emit(1);
    // Joins after the 1 was emitted but before it is delivered, and must still not receive it.
    const auto late = stream.listen([&](int value) { seen.push_back(value); });
    stream.emit(2);
    // The guarded listener goes while both values are on their way to it, so neither may arrive.
    guard.reset();

    settle();
    EXPECT_THAT(seen, ElementsAre(2));
}

TEST(Effect, RerunsOnceForWhatItLastRead)
{
    Var<bool> useFirst{true};
    Var<int> first{1};
    Var<int> second{10};
    std::vector<int> seen;
    QObject owner;
    new Effect(&owner, [&] { seen.push_back(useFirst() ? first() : second()); });

    const auto step = [](auto change) {
        change();
        settle();
    };
    // Two changes before the effect's turn cause one run, which sees the 3 and not the 2.
    step([&] { first.set(2), first.set(3); });
    // Not read while useFirst is true, so nothing runs. The 20 appears with the next step, when
    // the effect switches over and stops following first.
    step([&] { second.set(20); });
    step([&] { useFirst.set(false); });
    step([&] { first.set(4); });
    // The change has already asked for a run, and stopping the effect must withdraw it.
    step([&] { second.set(30), Effect::stopAllUnder(&owner); });
    EXPECT_THAT(seen, ElementsAre(1, 3, 20));
}

TEST(Effect, ReadersThatLeaveAValueLeaveTheOthersFollowingIt)
{
    Var<int> shared{1};
    Var<int> other{0};
    std::vector<std::string> seen;
    QObject first;
    QObject last;
    auto middle = std::make_unique<QObject>();
    new Effect(&first, [&] { seen.push_back("first " + std::to_string(shared() + other())); });
    new Effect(middle.get(), [&] { seen.push_back("middle " + std::to_string(shared())); });
    new Effect(&last, [&] { seen.push_back("last " + std::to_string(shared())); });
    // Drops the values from the run that each effect makes on creation.
    seen.clear();

    // One leaves from between the others, and the first leaves and reads the value again, so that it comes last.
    middle.reset();
    other.set(5);
    settle();
    shared.set(2);
    settle();
    // The first effect gives 1 + 5 = 6 and then 2 + 5 = 7; the last one reads shared alone and
    // runs once.
    EXPECT_THAT(seen, ElementsAre("first 6", "first 7", "last 2"));
}

TEST(ServiceLocator, BuildsOnFirstUseAndDestroysUsersBeforeWhatTheyUse)
{
    struct Log : QStringList {};
    struct User {
        Log& log;
        explicit User(Log& log) : log(log) { log.append("built"); }
        ~User() { EXPECT_EQ(log.size(), 1); }
    };
    ServiceLocator locator;
    // Registered before the Log it needs, which works because nothing is built until get.
    locator.lazy<User>(needs<Log>);
    locator.lazy<Log>();

    EXPECT_EQ(&locator.get<User>(), &locator.get<User>());
    EXPECT_EQ(locator.find<int>(), nullptr);
    // The User's destructor reads the Log, so the User has to go first. The size of 1 also shows
    // that it was built once.
    locator.reset();
    EXPECT_THROW(locator.get<User>(), std::logic_error);
}

} // namespace
} // namespace vantrel::test
