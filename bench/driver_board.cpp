#include "bench.h"

#include "features/driver/domain/driver_repository.h"
#include "support/fake_clock.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QApplication>

namespace vantrel::test {
namespace {

constexpr int cards = 50;
constexpr int rounds = 30;

void drainPostedEvents()
{
    for (int pass = 0; pass < 6; ++pass)
        QCoreApplication::sendPostedEvents();
}

/// A driver with a full board on a phone, its clock in the bench's hand.
struct DriverTill {
    FakeClock clock;
    TillWindow till;

    DriverTill()
    {
        till.start();
        for (int i = 0; i < cards; ++i) {
            till.office.placeOnlineOrder({.status = "accepted",
                                          .progress = i % 5 == 0 ? "delivering" : "finished",
                                          .assignedDriver = back_office::sample::driver,
                                          .minutesAgo = i * 3,
                                          .announce = false});
        }
        till.openWindow(phoneWindow);
        till.signInAs(back_office::sample::driver);
        waitFor("driverBoard");
        waitUntil([] { return sl.get<driver::DriverRepository>().orders().size() == cards; }, "the board");
        settle();
    }
};

} // namespace

VANTREL_BENCH(driver)
{
    DriverTill driver;
    auto& repository = sl.get<driver::DriverRepository>();

    // Each answer changes one card, so that every poll has something to show.
    std::vector<double> polls;
    for (int round = 0; round < rounds; ++round) {
        Json& changed = driver.till.office.state().onlineOrders.at(round % cards);
        changed["customer"]["name"] = "Customer " + std::to_string(round);
        settle();
        polls.push_back(bench::millisecondsOf([&] {
            await(repository.refresh());
            drainPostedEvents();
        }));
    }
    bench::report("driver_poll_ms", bench::percentile(polls, 0.5), "ms", 10);

    // Only the screen's clock is left to tick.
    repository.stopPolling();
    std::vector<double> ticks;
    for (int round = 0; round < rounds; ++round) {
        settle();
        ticks.push_back(bench::millisecondsOf([&] {
            driver.clock.advance(60s);
            drainPostedEvents();
        }));
    }
    bench::report("driver_tick_ms", bench::percentile(ticks, 0.5), "ms", 2);
}

} // namespace vantrel::test
