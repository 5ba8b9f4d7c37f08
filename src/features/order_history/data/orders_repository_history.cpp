/*
 * Loads the order history page by page and keeps it in step with filters, search, page size and
 * branch. A setter changes `history_` and starts a fetch, which may show cached orders first, then
 * the server's page, or an error. Fetches can overlap, so each takes a number from
 * `latestRequest_` and checks it after an await before touching the state. `changes_` tells
 * listeners when there is something new to read.
 */
#include "core/network/error_mapper.h"
#include "features/order_history/data/orders_repository_impl.h"

namespace vantrel::order_history {

// `lastBranchId_` starts as the present selection, so `followBranch` can tell a real switch from
// other branch changes.
OrdersRepositoryImpl::OrdersRepositoryImpl(OrdersRemoteDataSource& remote, orders::OrdersLocalDataSource& local,
                                           reports::ReportFileStore& files, menu::BranchRepository& branches,
                                           AppEventBus& bus)
    : remote_(remote),
      local_(local),
      files_(files),
      branches_(branches),
      bus_(bus),
      lastBranchId_(branches.selectedBranchId()),
      branchWatch_(branches.changes().listen([this] { followBranch(); }))
{}

// Used by both the listing and the export, so a file covers what the list is filtered to. Paging
// is left out here and added by `loadPage`.
QueryParams OrdersRepositoryImpl::historyQuery() const
{
    const auto currentBranchId = branches_.allBranches() ? std::nullopt : branches_.selectedBranchId();
    QueryParams query = history_.historyFilters.toQuery(currentBranchId);
    if (history_.statusFilter)
        query.append({"status", *history_.statusFilter});
    if (history_.search)
        query.append({history_.search->key, queryComponent(history_.search->value)});
    return query;
}

Task<std::optional<QList<orders::OrderModel>>> OrdersRepositoryImpl::cachedOrders()
{
    const auto branchId = history_.historyFilters.allBranches ? std::nullopt : branches_.selectedBranchId();
    try {
        co_return co_await local_.loadCachedOrders(branchId, history_.statusFilter);
    } catch (const std::exception&) {
        // An unreadable cache gives no value, which differs from a cache that holds no orders.
        co_return std::nullopt;
    }
}

Task<> OrdersRepositoryImpl::fetchOrders(int page)
{
    // If request 7 is under way and a new filter starts 8, the answer to 7 finds 7 != 8 and is
    // dropped.
    const int request = ++latestRequest_;
    const bool unfiltered = !history_.search && !history_.historyFilters.narrows();
    history_.isLoading = true;

    // The cache is read for the first page and without search or narrowing filters. The status
    // filter does not matter here, as `cachedOrders` passes it on.
    if (page == 1 && unfiltered) {
        const auto cached = co_await cachedOrders();
        if (request != latestRequest_)
            co_return;
        history_.orders = cached.value_or(history_.orders);
    }
    // Shows the loading state, with cached orders if there were any, before the server answers.
    changes_.emit();

    // C++ allows no `co_await` inside a catch block, so the text is carried out of it.
    QString sentence;
    try {
        co_await loadPage(request, page, unfiltered);
        co_return;
    } catch (const std::exception& error) {
        sentence = ErrorMapper::friendly(error);
    }
    co_await showFailure(request, sentence, unfiltered);
}

Task<> OrdersRepositoryImpl::loadPage(int request, int page, bool unfiltered)
{
    const QueryParams paging{{"page", page}, {"length", history_.pageSize}};
    const OrdersPage answer = co_await remote_.fetchOrders(paging + historyQuery());
    if (request != latestRequest_)
        co_return;
    history_.orders = answer.orders;
    history_.page = answer.page;
    history_.totalPages = answer.totalPages;
    history_.totalItems = answer.totalItems;
    history_.error.reset();
    history_.lastUpdated = now();

    if (unfiltered)
        co_await local_.cacheOrders(answer.orders);
    // Storing the cache suspends too. If a newer request has begun meanwhile, the loading flag
    // belongs to that one.
    if (request != latestRequest_)
        co_return;
    history_.isLoading = false;
    changes_.emit();
}

Task<> OrdersRepositoryImpl::showFailure(int request, QString sentence, bool unfiltered)
{
    if (request != latestRequest_)
        co_return;
    history_.error = sentence;
    history_.isLoading = false;
    if (unfiltered) {
        const auto cached = co_await cachedOrders();
        // An empty cache does not replace the orders already shown. The error stays set beside
        // them.
        if (request == latestRequest_ && cached && !cached->isEmpty())
            history_.orders = *cached;
    }
    changes_.emit();
}

void OrdersRepositoryImpl::setHistoryFilters(const OrdersHistoryFilters& filters, bool fetch)
{
    if (filters == history_.historyFilters)
        return;
    history_.historyFilters = filters;
    // A narrowed fetch skips the cache, so the old rows would stay in view until the answer came.
    if (filters.narrows())
        history_.orders.clear();
    startOver(fetch);
}

void OrdersRepositoryImpl::setSearch(const std::optional<OrdersSearch>& search, bool fetch)
{
    if (search == history_.search)
        return;
    history_.search = search;
    history_.orders.clear();
    startOver(fetch);
}

void OrdersRepositoryImpl::setPageSize(int size)
{
    // An unchanged size needs no fetch, and zero or less could not make a page.
    if (size == history_.pageSize || size <= 0)
        return;
    history_.pageSize = size;
    fetchFirstPage();
}

void OrdersRepositoryImpl::setStatusFilter(const std::optional<QString>& status)
{
    history_.statusFilter = status;
    fetchFirstPage();
}

void OrdersRepositoryImpl::fetchFirstPage()
{
    history_.page = 1;
    spawn(fetchOrders(1));
}

void OrdersRepositoryImpl::startOver(bool fetch)
{
    history_.page = 1;
    history_.totalPages = 1;
    history_.totalItems = 0;
    if (fetch) {
        fetchFirstPage();
        return;
    }
    // Without a fetch, the new number still makes a running request's answer stale. That request
    // will then not clear the loading flag, so it is done here.
    ++latestRequest_;
    history_.isLoading = false;
    changes_.emit();
}

void OrdersRepositoryImpl::followBranch()
{
    const auto branchId = branches_.selectedBranchId();
    // `exchange` stores the new branch and returns the old one, so equal values mean that the
    // branch has not changed.
    if (std::exchange(lastBranchId_, branchId) == branchId)
        return;
    history_.page = 1;
    history_.lastUpdated.reset();
    // A search skips the cache, so the former branch's results would otherwise stay until the
    // answer came.
    if (history_.search)
        history_.orders.clear();
    // With no list in view nothing is fetched.
    if (listViews_ > 0)
        fetchFirstPage();
}

} // namespace vantrel::order_history
