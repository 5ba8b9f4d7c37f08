#include "bench.h"

#include "features/cart/domain/cart_repository.h"
#include "support/pos_driver.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <array>

namespace vantrel::test {
namespace {

constexpr int rounds = 300;

/// The time from each of `rounds` inputs until its effects are painted. `prepare` is not counted.
std::vector<double> timeInputs(const std::function<void(int round)>& input,
                               const std::function<void(int round)>& prepare = {})
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        if (prepare)
            prepare(round);
        settle();
        // A settled layout may still ask for a frame, which a user sees before touching again: it is not this input's.
        bench::drainPostedEvents();
        times.push_back(bench::millisecondsOf([&] {
            input(round);
            bench::drainPostedEvents();
        }));
    }
    return times;
}

void click(const QWidget& widget, QPoint position)
{
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window(), position));
}

/// Six dishes in turn, into a cart that is emptied after every twelve.
std::vector<double> taps()
{
    const QAbstractItemView& grid = pos::productGrid();
    const auto tapDish = [&](int round) {
        click(*grid.viewport(), grid.visualRect(grid.model()->index(round % 2, round % 3)).center());
    };
    return timeInputs(tapDish, [](int round) {
        if (round % 12 == 0)
            sl.get<cart::CartRepository>().clearCart();
    });
}

/// The plus key of the first of thirty lines.
std::vector<double> cartSteps()
{
    auto& cart = sl.get<cart::CartRepository>();
    cart.clearCart();
    for (int line = 0; line < 30; ++line)
        cart.addItem({.product = {.id = QString::number(line), .nameAR = "صنف", .nameEN = "Dish", .price = 12.5}});
    const QWidget& plus = waitFor("line_0/increase");
    return timeInputs([&](int) { click(plus, plus.rect().center()); });
}

/// Types a word and rubs it out again.
std::vector<double> searchKeys()
{
    tap("search");
    return timeInputs([](int round) {
        const int step = round % 10;
        if (step < 5)
            QTest::keyClick(window().windowHandle(), "chick"[step]);
        else
            QTest::keyClick(window().windowHandle(), Qt::Key_Backspace);
    });
}

std::vector<double> categoryTaps()
{
    const std::array tabs{&waitFor("category:starters"), &waitFor("category:salads"), &waitFor("category:grills"),
                          &waitFor("category:all")};
    return timeInputs([&](int round) { click(*tabs[round % tabs.size()], {20, 20}); });
}

std::vector<double> scrollFrames()
{
    QScrollBar& bar = *pos::productGrid().verticalScrollBar();
    return timeInputs([&](int) { bar.setValue(bar.value() + 60); });
}

std::unique_ptr<TillWindow> sellingTill(int menuSize)
{
    auto till = std::make_unique<TillWindow>(BackOffice::Options{.menuSize = menuSize});
    // A real back office sends stored pictures; this one would draw each on this thread when first asked.
    till->office.drawPictures();
    till->start();
    till->office.openDrawer();
    till->openWindow();
    till->signInAs();
    pos::productGrid();
    return till;
}

/// The medians of the taps that add a line and of those that raise one's quantity, which cost a fifth apart: the
/// median of all of them falls between the two, and one stray tap decides on which side.
std::array<double, 2> tapMedians(const std::vector<double>& times)
{
    std::array<std::vector<double>, 2> kinds;
    for (std::size_t round = 0; round < times.size(); ++round)
        kinds[round % 12 < 6 ? 0 : 1].push_back(times[round]);
    return {bench::percentile(kinds[0], 0.5), bench::percentile(kinds[1], 0.5)};
}

} // namespace

VANTREL_BENCH(selling)
{
    // A counter terminal has about a quarter of one core of the machines these run on.
    const auto reportTail = [](const char* name, const std::vector<double>& times, double target = 4) {
        bench::report(name, bench::percentile(times, 0.99), "ms", target);
    };
    auto till = sellingTill(100);
    const std::array<double, 2> smallMenuTaps = tapMedians(taps());
    till.reset();

    till = sellingTill(5'000);
    const std::vector<double> tapTimes = taps();
    reportTail("tap_ms", tapTimes);
    // Of the medians, each kind of tap against its own: a ratio of two tails would mostly measure the machine.
    const std::array<double, 2> largeMenuTaps = tapMedians(tapTimes);
    bench::report("tap_growth", std::max(largeMenuTaps[0] / smallMenuTaps[0], largeMenuTaps[1] / smallMenuTaps[1]), "x",
                  1.5);
    reportTail("cart_step_ms", cartSteps());
    reportTail("search_key_ms", searchKeys());
    reportTail("category_ms", categoryTaps());
    reportTail("scroll_frame_ms", scrollFrames());
    till.reset();

    till = sellingTill(20'000);
    reportTail("tap_20k_ms", taps(), 6);
}

} // namespace vantrel::test
