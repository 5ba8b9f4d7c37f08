/*
 * Times how the till takes in a menu served from another thread. Each measurement starts an office
 * and a till, then fetches a wholly changed menu several times for the longest stall, then
 * restarts the till before each of several fetches without a branch for the total time. The
 * medians for two menu sizes are reported, along with the ratio between them.
 */
#include "bench.h"

#include "core/config/configuration.h"
#include "core/network/api_client.h"
#include "features/menu/presentation/menu_bloc.h"
#include "support/till.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace vantrel::menu {
namespace {

using namespace test;

// An odd count, so that the median is the middle sample: the fourth of seven.
constexpr int rounds = 7;

/// A back office on a thread of its own, so that its work is not counted as the till's.
class DistantOffice {
public:
    explicit DistantOffice(int menuSize)
    {
        context_.moveToThread(&thread_);
        thread_.start();
        // Built by a job on the thread, so that the office and the objects it creates belong
        // there.
        run([&] { office_.emplace(BackOffice::Options{.menuSize = menuSize}); });
    }

    ~DistantOffice()
    {
        // The office is destroyed on the thread that made it, and before quit(), because a
        // blocking call needs that thread's event loop to answer.
        run([&] { office_.reset(); });
        thread_.quit();
        thread_.wait();
    }

    void connectTill()
    {
        run([&] {
            ApiConstants::configure(Configuration::parse(office_->envFile()));
            sl.get<ApiClient>().authToken = office_->tokenFor(sample::owner);
        });
    }

    /// Gives every product an option group of its own and a new price, so that nothing can be shared or reused.
    void changeEveryProduct()
    {
        run([&] {
            for (Json& product : office_->state().products) {
                product["price"] = product["price"].get<double>() + 1;
                const Json size = {{"nameAR", "كبير"}, {"nameEN", "Large"}, {"price", ++changes_}};
                product["options"][0] = {{"nameAR", "الحجم"}, {"nameEN", "Size"}, {"options", {size, size, size}}};
            }
        });
    }

private:
    // Blocks until the job has finished. Jobs may therefore capture locals by reference, and
    // office_ and changes_ need no lock. Calling it from thread_ itself would deadlock.
    void run(const Callback& job) { QMetaObject::invokeMethod(&context_, job, Qt::BlockingQueuedConnection); }

    QThread thread_;
    QObject context_;
    std::optional<BackOffice> office_;
    int changes_ = 0;
};

struct Timing {
    double total = 0;
    /// The longest gap between the beats of a 1 ms timer.
    double longestStall = 0;
};

/// From the request until the state that ends it is published.
Timing timeFetch(std::optional<QString> branchId)
{
    auto& bloc = sl.get<MenuBloc>();
    QEventLoop loop;
    const Subscription watch = bloc.stream().listen([&](const MenuState& state) {
        if (!state.isLoading)
            loop.quit();
    });

    Timing timing;
    QElapsedTimer sinceBeat;
    // Keeps the longest time between two beats. If this thread is busy for 40 ms, the timer cannot
    // fire and the next beat records about 40.
    const auto beat = [&] {
        timing.longestStall = std::max(timing.longestStall, static_cast<double>(sinceBeat.nsecsElapsed()) / 1e6);
        sinceBeat.start();
    };
    QTimer heart;
    heart.setTimerType(Qt::PreciseTimer);
    heart.callOnTimeout(beat);
    heart.start(1ms);
    // Started before the request is added, so that work done inside add() counts towards the
    // stall.
    sinceBeat.start();

    bloc.add(MenuFetchRequested{branchId});
    timing.total = bench::millisecondsOf([&] { loop.exec(); });
    // A stall that ends with the loop has had no beat after it, so one last beat records it.
    beat();
    if (bloc.state().readFailed || bloc.state().allProducts.isEmpty())
        throw Error{"The menu was not read"};
    return timing;
}

struct Figures {
    double refreshStall = 0;
    double cacheLoad = 0;
};

Figures measure(int menuSize)
{
    // Declared before the till, so the office outlives it.
    DistantOffice office{menuSize};
    Till till;
    till.start();
    office.connectTill();

    std::vector<double> stalls;
    for (int round = 0; round < rounds; ++round) {
        // Done before the clock starts, so the cost of changing the products is not measured.
        office.changeEveryProduct();
        stalls.push_back(timeFetch(sample::mainBranch).longestStall);
    }
    std::vector<double> loads;
    for (int round = 0; round < rounds; ++round) {
        till.restart();
        loads.push_back(timeFetch(std::nullopt).total);
    }
    return {bench::percentile(stalls, 0.5), bench::percentile(loads, 0.5)};
}

} // namespace

VANTREL_BENCH(menu)
{
    const Figures usual = measure(5'000);
    bench::report("menu_cache_load_ms", usual.cacheLoad, "ms", 150);
    bench::report("menu_refresh_stall_ms", usual.refreshStall, "ms", 16);
    const Figures large = measure(20'000);
    bench::report("menu_cache_load_20k_ms", large.cacheLoad, "ms", 300);
    // The large menu has four times the products, so loads of 30 and 120 ms print a growth of 4
    // beside the target of 5.
    bench::report("menu_load_growth", large.cacheLoad / usual.cacheLoad, "x", 5);
}

} // namespace vantrel::menu
