#include "bench.h"

#include "features/driver/domain/driver_repository.h"
#include "features/driver/presentation/driver_orders_board.h"
#include "support/fake_clock.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollArea>
#include <QTest>

namespace vantrel::test {
namespace {

constexpr int cards = 50;
constexpr int rounds = 30;

/// A driver with a full board on a phone, its clock in the bench's hand: every `deliveringEvery`th order is out
/// already, the others wait at the counter.
struct DriverTill {
    FakeClock clock;
    TillWindow till;

    explicit DriverTill(int deliveringEvery = 5)
    {
        till.start();
        for (int i = 0; i < cards; ++i) {
            till.office.placeOnlineOrder({.status = "accepted",
                                          .progress = i % deliveringEvery == 0 ? "delivering" : "finished",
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

    /// Until the back office has booked `changes` stage changes and the till has its answers.
    void awaitBooked(int changes)
    {
        waitUntil([&] { return till.office.count("PUT /dashboard/orders/driver/*/update") == changes; }, "the change");
        bench::leaveAlone(2ms);
        settle();
    }
};

/// Scrolls the card's button into sight and tells where it is, in its list's viewport.
std::pair<QAbstractItemView*, QPoint> buttonOf(const QString& orderId, driver::CardButton button)
{
    auto& board = dynamic_cast<driver::DriverOrdersBoard&>(waitFor("driverBoard/driverCards"));
    auto where = board.buttonOf(orderId, button);
    if (!where)
        throw std::logic_error("The card of " + orderId.toStdString() + " has no such button");
    for (QWidget* around = where->first->parentWidget(); around; around = around->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(around)) {
            const QPoint middle = where->first->viewport()->mapTo(area->widget(), where->second.center());
            area->ensureVisible(middle.x(), middle.y(), 0, where->second.height() / 2 + 24);
            break;
        }
    }
    settle();
    // What the scroll itself repaints, as its bar fading out, is drawn before the tap rather than counted in it.
    bench::drainPostedEvents();
    where = board.buttonOf(orderId, button);
    return {where->first, where->second.center()};
}

void click(const QWidget& widget, QPoint position)
{
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window(), position));
}

/// The first order on the board that `wanted` picks.
QString firstOrder(const std::function<bool(const driver::DriverOrder&)>& wanted)
{
    const QList<driver::DriverOrder>& orders = sl.get<driver::DriverRepository>().orders();
    const auto found = std::ranges::find_if(orders, wanted);
    if (found == orders.end())
        throw std::logic_error("No such order on the board");
    return found->id;
}

bool isDelivering(const QString& orderId)
{
    const QList<driver::DriverOrder>& orders = sl.get<driver::DriverRepository>().orders();
    const auto found = std::ranges::find(orders, orderId, &driver::DriverOrder::id);
    return found != orders.end() && found->isDelivering();
}

struct StageTimes {
    std::vector<double> starts;
    std::vector<double> asks;
    std::vector<double> handOvers;
};

/// From the driver's taps on the cards' main buttons until the board shows each change: the start of a delivery,
/// then the question whether it was handed over, then the yes that takes the card off the board.
void stageChanges(StageTimes& times)
{
    DriverTill driver{cards};
    std::vector<double>& starts = times.starts;
    for (int booked = 1;; ++booked) {
        const auto waiting = [](const driver::DriverOrder& order) { return !order.isDelivering(); };
        if (std::ranges::none_of(sl.get<driver::DriverRepository>().orders(), waiting))
            break;
        const QString id = firstOrder(waiting);
        const auto [list, at] = buttonOf(id, driver::CardButton::primary);
        starts.push_back(bench::millisecondsOf([&] {
            click(*list->viewport(), at);
            bench::drainPostedEvents();
        }));
        if (!isDelivering(id))
            std::fprintf(stderr, "A tap on Start delivering left the card of %s waiting.\n", qPrintable(id));
        driver.awaitBooked(booked);
    }

    std::vector<double>& asks = times.asks;
    std::vector<double>& handOvers = times.handOvers;
    const int before = driver.till.office.count("PUT /dashboard/orders/driver/*/update");
    for (int round = 1; !sl.get<driver::DriverRepository>().orders().isEmpty(); ++round) {
        const QString id = sl.get<driver::DriverRepository>().orders().front().id;
        const auto [list, at] = buttonOf(id, driver::CardButton::primary);
        asks.push_back(bench::millisecondsOf([&] {
            click(*list->viewport(), at);
            bench::drainPostedEvents();
        }));
        QWidget& yes = waitFor("dialogConfirm");
        settle();
        // A driver reads the question before answering it, and the loop is idle meanwhile, as between other taps.
        bench::leaveAlone(2ms);
        handOvers.push_back(bench::millisecondsOf([&] {
            click(yes, yes.rect().center());
            bench::drainPostedEvents();
        }));
        if (isDelivering(id))
            std::fprintf(stderr, "A handed-over order %s stayed on the board.\n", qPrintable(id));
        driver.awaitBooked(before + round);
    }
}

} // namespace

/// The driver's taps on the cards' main buttons.
VANTREL_BENCH(driverTaps)
{
    // Four boards of fifty, so that each row's 99th percentile is read from about 200 taps, not the slowest alone.
    StageTimes times;
    for (int board = 0; board < 4; ++board)
        stageChanges(times);
    bench::report("driver_start_ms", bench::percentile(times.starts, 0.99), "ms", 4);
    bench::report("driver_ask_delivered_ms", bench::percentile(times.asks, 0.99), "ms", 4);
    bench::report("driver_delivered_ms", bench::percentile(times.handOvers, 0.99), "ms", 4);
}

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
            bench::drainPostedEvents();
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
            bench::drainPostedEvents();
        }));
    }
    bench::report("driver_tick_ms", bench::percentile(ticks, 0.5), "ms", 2);
}

} // namespace vantrel::test
