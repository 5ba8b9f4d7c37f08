/*
 * Reads orders from the server, on a timer and for the page the user has open. `read` is the
 * common path: it notes the service, collects what changes during the request, and lays that over
 * the answer. `pollWaiting` then feeds the waiting list, `pollAccepted` looks for acceptances to
 * announce, and `refresh` fills the board, from the cache if the server cannot be reached. After
 * each wait the service is compared again, so a late answer never lands in another user's or
 * branch's state.
 */
#include "core/settings/app_settings_repository.h"
#include "core/settings/stored_keys.h"
#include "core/utils/dates.h"
#include "features/menu/domain/branch_repository.h"
#include "features/online_orders/data/menu_orders_repository_impl.h"
#include "features/printer/domain/kitchen_print_policy.h"
#include "runtime/best_effort.h"

namespace vantrel::online_orders {
namespace {

constexpr Duration pollInterval = 10s;
constexpr int ordersPerPage = 12;

} // namespace

void MenuOrdersRepositoryImpl::startPolling()
{
    // Starting twice is harmless: a running timer is left as it is.
    if (!servesUser() || pollTimer_.isActive())
        return;
    // Comes before the requests, which find nothing to read without a service.
    followBranch();
    pollTimer_.repeat(pollInterval, [this] { poll(); });
    waitingPolls_.request();
    acceptedPolls_.request();
}

void MenuOrdersRepositoryImpl::poll()
{
    // All three tick together; `refresh` returns at once while the board is closed.
    waitingPolls_.tick();
    acceptedPolls_.tick();
    pagePolls_.tick();
}

/// Nothing when it failed, or when the user or the branch has changed since.
Task<std::optional<MenuOrdersPage>> MenuOrdersRepositoryImpl::read(MenuOrdersQuery query)
{
    const auto service = service_;
    if (!service)
        co_return std::nullopt;
    query.branchId = service->branchId;
    // Registered before the request goes out, so that no change falls between the two. This
    // coroutine is the only owner: when it ends, the weak pointer expires, and a later read clears
    // it away.
    const auto changed = std::make_shared<QList<orders::OrderModel>>();
    std::erase_if(changedMeanwhile_, [](const auto& weak) { return weak.expired(); });
    changedMeanwhile_.push_back(changed);

    MenuOrdersPage page;
    BoardFeedStatus status = BoardFeedStatus::Live;
    try {
        page = co_await remote_.fetchOrders(query);
    } catch (const std::exception& error) {
        status = boardFeedStatusFromError(error);
    }
    if (service != service_)
        co_return std::nullopt;
    // Set on failure too: `refresh` looks at it to decide whether to turn to the cache.
    board_.feedStatus = status;
    changes_.emit();
    if (status != BoardFeedStatus::Live)
        co_return std::nullopt;

    // The answer may be older than what the feed or an action has told since, and must not undo that.
    const qsizetype listed = page.orders.size();
    for (const orders::OrderModel& order : std::as_const(*changed))
        placeOrder(page.orders, query.tab, order, query.page == 1);
    // The server's count is taken as it is only if nothing changed meanwhile. Otherwise the first
    // waiting page corrects it: a count of 5 with 5 orders listed, one of which the replay
    // removes, gives 5 + (4 - 5) = 4. Other reads leave the count that `take` has already
    // adjusted.
    if (changed->isEmpty())
        board_.newCount = page.newCount;
    else if (query.tab == MenuOrdersTab::waiting && query.page == 1)
        board_.newCount = std::max(0, page.newCount + static_cast<int>(page.orders.size() - listed));
    co_return page;
}

Task<> MenuOrdersRepositoryImpl::pollWaiting()
{
    const auto service = service_;
    auto page = co_await read({.tab = MenuOrdersTab::waiting});
    if (!page || service != service_)
        co_return;
    // `noticeWaiting` sounds for, and may accept, whatever is in this list, so nothing of another
    // tab may stay in it.
    page->orders.removeIf([](const orders::OrderModel& order) { return tabOf(order) != MenuOrdersTab::waiting; });
    // Stores the new list and compares the one before with it, so the cache is written only when
    // something changed.
    if (std::exchange(service->waiting, page->orders) != page->orders)
        spawn(cache_.cacheMenuOrders(page->orders));
    noticeWaiting();
}

/// Finds the orders that were accepted elsewhere while the feed was down, so that they print too.
Task<> MenuOrdersRepositoryImpl::pollAccepted()
{
    const auto service = service_;
    if (!service)
        co_return;
    // Starts over when printing is switched on again: the first poll then takes what it finds as
    // already accepted, and orders accepted in between do not all print.
    if (!settings_.values().autoPrintOnAccept) {
        service->hasPolledAccepted = false;
        co_return;
    }
    const auto page = co_await read({.tab = MenuOrdersTab::current});
    if (!page || service != service_)
        co_return;

    // Set only after a page has arrived, so a failed poll does not count as the first.
    const bool isFirst = !std::exchange(service->hasPolledAccepted, true);
    // What this till asked to accept and has not heard of since, also before a restart.
    const QStringList accepting = isFirst ? keys::read(preferences_, keys::acceptingOrders) : QStringList{};
    QStringList tooOld;
    // Say the first poll finds A, never seen here, B, which sounded while waiting, and C, which
    // was noted as being accepted but is now too old. A is marked as accepted without an
    // announcement, B is announced if recent enough, and C is dropped from the note on disk. From
    // the second poll on, each recent order is announced unless it already was.
    for (const orders::OrderModel& order : page->orders) {
        const bool prints = tabOf(order) == MenuOrdersTab::current &&
                            printer::KitchenPrintPolicy::isRecentEnoughToPrint(order.time, now());
        // An order that was seen waiting, or that this till was accepting, was not there already, whichever poll
        // finds it accepted.
        if (isFirst && !service->alerted.contains(order.id) && !accepting.contains(order.id))
            service->accepted.add(order.id);
        else if (prints)
            announceAccepted(order);
        else if (accepting.contains(order.id))
            tooOld.append(order.id);
    }
    forgetAccepting(tooOld);
}

void MenuOrdersRepositoryImpl::showPage(MenuOrdersTab tab, int page)
{
    boardOpen_ = true;
    // The page count of another tab says nothing about this one.
    if (tab != board_.tab)
        board_.totalPages = 1;
    board_.tab = tab;
    // Only the lower bound is checked here; `refresh` corrects a page past the end once the total
    // is known.
    board_.page = std::max(page, 1);
    // The poll has the waiting orders already, so they show at once.
    const bool known = service_ && tab == MenuOrdersTab::waiting && board_.page == 1;
    board_.orders = known ? service_->waiting.mid(0, ordersPerPage) : QList<orders::OrderModel>{};
    // Without a service `refresh` returns early and would never clear the flag.
    board_.isLoading = service_ != nullptr;
    changes_.emit();
    spawn(refresh());
}

void MenuOrdersRepositoryImpl::closeBoard()
{
    boardOpen_ = false;
    // Outdates a `refresh` that is still waiting, which would otherwise fill the cleared list
    // again.
    ++pageRead_;
    board_.orders.clear();
    board_.isLoading = false;
    changes_.emit();
}

Task<> MenuOrdersRepositoryImpl::refresh()
{
    const auto service = service_;
    if (!boardOpen_ || !service)
        co_return;
    // Each read takes the next number, so of two that overlap only the later one may touch the
    // board, in whatever order the answers come.
    const int thisRead = ++pageRead_;
    const auto isOutdated = [&] { return thisRead != pageRead_ || service != service_; };
    const auto page = co_await read({.tab = board_.tab, .page = board_.page, .length = ordersPerPage});
    if (isOutdated())
        co_return;

    // The list may have shrunk: on page 4 with 3 pages left, page 3 is shown instead. `showPage`
    // starts its own refresh, so this one ends.
    if (page && board_.page > page->totalPages) {
        showPage(board_.tab, page->totalPages);
        co_return;
    }
    if (page) {
        board_.totalPages = page->totalPages;
        if (std::exchange(board_.orders, page->orders) != page->orders)
            spawn(cache_.cacheMenuOrders(page->orders));
    } else if (board_.feedStatus == BoardFeedStatus::Offline && board_.orders.isEmpty() && board_.page == 1) {
        // Loading is a second wait, so both checks are made again: the board may have moved on, or
        // `take` may have put a fresh order on the page, which cached ones must not replace.
        const QList<orders::OrderModel> cached = co_await cachedOrders(board_.tab);
        if (isOutdated())
            co_return;
        if (board_.orders.isEmpty())
            board_.orders = cached;
    }
    // After a failed read the orders already on the page stay; only the loading mark goes.
    board_.isLoading = false;
    changes_.emit();
}

/// Today's orders as they were last seen, of no branch but those the user serves.
Task<QList<orders::OrderModel>> MenuOrdersRepositoryImpl::cachedOrders(MenuOrdersTab tab)
{
    // Needs a service, and uses it only before the wait, as it may be replaced during it.
    QStringList branchIds{service_->branchId};
    if (service_->branchId.isEmpty()) {
        for (const menu::BranchEntity& branch : branches_.branches())
            branchIds.append(branch.id);
    }
    auto orders = (co_await bestEffort(cache_.loadCachedMenuOrders(branchIds))).value_or(QList<orders::OrderModel>{});
    const BoardWindow window{now()};
    orders.removeIf([tab, &window](const orders::OrderModel& order) {
        return tabOf(order) != tab || !window.contains(order.time);
    });
    // Cut after filtering, so that orders of other tabs or days do not use up places on the page.
    co_return orders.mid(0, ordersPerPage);
}

Task<std::optional<orders::OrderModel>> MenuOrdersRepositoryImpl::fetchOrderDetails(QString id)
{
    // A failed request and an order that cannot be read both come out as nothing, so callers need
    // not catch.
    co_return (co_await bestEffort(remote_.fetchOrderDetails(id))).value_or(std::nullopt);
}

} // namespace vantrel::online_orders
