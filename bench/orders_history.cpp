#include "bench.h"

#include "features/order_history/domain/orders_repository.h"
#include "features/order_history/presentation/details/order_details_screen.h"
#include "features/order_history/presentation/history/orders_list_tab.h"
#include "shared/navigation/navigator.h"
#include "shared/ui.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QApplication>
#include <QElapsedTimer>

namespace vantrel::test {
namespace {

constexpr int rounds = 300;

orders::OrderModel sampleOrder(int number, int lines)
{
    orders::OrderModel order;
    order.id = "order-" + QString::number(number);
    order.orderId = QString::number(1000 + number);
    order.time = now().toSecsSinceEpoch() - number * 600;
    order.total = 20 + number % 50;
    order.subtotal = order.total / 1.15;
    order.hasTaxes = true;
    order.taxesAmount = order.total - order.subtotal;
    order.paid = number % 4 != 0;
    order.paymentType = number % 3 == 0 ? "card" : "cash";
    order.progress = number % 2 == 0 ? std::optional<QString>{"preparing"} : std::nullopt;
    order.customer = orders::OrderCustomer{.name = "عميل " + QString::number(number), .phone = "0501234567"};
    order.branch = orders::OrderBranch{.id = "branch-olaya", .nameAR = "العليا", .nameEN = "Olaya"};
    for (int line = 0; line < lines; ++line) {
        order.items.append({.nameAR = "طبق " + QString::number(line),
                            .nameEN = "Dish " + QString::number(line),
                            .quantity = 1 + line % 3,
                            .price = 12,
                            .total = 12.0 * (1 + line % 3)});
    }
    return order;
}

QList<orders::OrderModel> pageOf(int first)
{
    QList<orders::OrderModel> page;
    for (int i = 0; i < 50; ++i)
        page.append(sampleOrder(first + i, 3));
    return page;
}

std::unique_ptr<TillWindow> till()
{
    auto running = std::make_unique<TillWindow>();
    running->start();
    running->office.openDrawer(sample::owner);
    running->openWindow();
    running->signInAs(sample::owner);
    // The landing beneath the history loads its menu, its pictures, the branches and the drawer once it is idle: the
    // pages are timed once that has come in and the till asks for nothing more, not while its answers arrive.
    waitUntil([&] { return running->office.count("/dashboard/menu") > 0; }, "the landing's menu");
    for (int asked = -1; asked != running->office.count();) {
        asked = running->office.count();
        bench::leaveAlone(300ms);
        settle();
    }
    return running;
}

/// A page of 50 replacing the one shown, as the repository's next answer does, until it is painted.
double tablePage()
{
    Var<QList<orders::OrderModel>> shown{pageOf(0)};
    const std::array pages{pageOf(0), pageOf(50)};
    rootNavigatorKey->push(Scroll{order_history::ordersListView([&shown] { return shown(); }, false, 0)});
    settle();
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        times.push_back(bench::millisecondsOf([&] {
            shown.set(pages[(round + 1) % 2]);
            bench::drainPostedEvents();
        }));
    }
    rootNavigatorKey->pop();
    settle();
    return bench::percentile(times, 0.99);
}

/// Each page of 20 from the second to the thirtieth joining the phone's list, the ones before it already shown.
double phonePage(TillWindow& running)
{
    constexpr int pages = 30;
    for (int i = 0; i < pages * 20; ++i)
        running.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale());
    // The back office pushes each sale down the live feed: the pages are timed once the till has heard them all, not
    // while it reads them.
    running.awaitFeed();
    running.resize(phoneWindow);
    auto& history = sl.get<order_history::OrdersRepository>();
    history.setPageSize(20);
    rootNavigatorKey->pushNamed(Routes::orders);
    waitFor("ordersPhoneTab");
    await(history.fetchOrders(1));
    // The screen asks for its first page once it is shown, which may overtake the one asked for here: the pages that
    // follow join a list that shows the first, as they do for a user, who cannot ask for more before it is in.
    waitUntil([&history] { return !history.history().isLoading && !history.history().orders.isEmpty(); },
              "the first page");
    settle();
    std::vector<double> times;
    // From the answer to the painted list: the round trip to the stand-in back office, which pages through the whole
    // day on each request, is the server's time and not the list's. The page joins once it is in, and the window may
    // lay it out and paint it before the request's end is seen here, so the time runs from the repository's last word.
    QElapsedTimer sinceAnswer;
    const Subscription answered = history.changes().listen([&sinceAnswer] { sinceAnswer.start(); });
    for (int page = 2; page <= pages; ++page) {
        await(history.fetchOrders(page));
        bench::drainPostedEvents();
        times.push_back(static_cast<double>(sinceAnswer.nsecsElapsed()) / 1e6);
        settle();
    }
    rootNavigatorKey->pop();
    running.resize(desktopWindow);
    settle();
    return bench::percentile(times, 0.99);
}

double detailsOpen()
{
    std::vector<double> times;
    for (int round = 0; round < 20; ++round) {
        const orders::OrderModel order = sampleOrder(round, 30);
        times.push_back(bench::millisecondsOf([&] {
            rootNavigatorKey->push(new order_history::OrderDetailsScreen(order));
            bench::drainPostedEvents();
        }));
        rootNavigatorKey->pop();
        settle();
    }
    return bench::percentile(times, 0.5);
}

} // namespace

VANTREL_BENCH(history)
{
    auto running = till();
    bench::report("history_page_ms", tablePage(), "ms", 4);
    bench::report("order_details_open_ms", detailsOpen(), "ms", 50);
    bench::report("history_phone_page_ms", phonePage(*running), "ms", 4);
}

} // namespace vantrel::test
