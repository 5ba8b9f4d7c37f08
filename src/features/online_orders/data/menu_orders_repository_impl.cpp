/*
 * Holds the state that the poll, the feed and the user's actions share: the service, meaning one
 * user at one branch, and the board. `followBranch` replaces the service when the branch to serve
 * changes, and signing out ends it. Each order that is reported goes through `take`, which updates
 * the waiting list, the open page and the lists still being read. `noticeWaiting` and
 * `announceAccepted` then use the service's id sets to sound, accept and announce without
 * repeating themselves.
 */
#include "features/online_orders/data/menu_orders_repository_impl.h"

#include "core/auth/access.h"
#include "core/auth/roles.h"
#include "core/settings/app_settings_repository.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/domain/branch_repository.h"

namespace vantrel::online_orders {

MenuOrdersRepositoryImpl::MenuOrdersRepositoryImpl(ApiClient& api, AppSettingsRepository& settings, AppEventBus& bus,
                                                   auth::AuthBloc& auth, menu::BranchRepository& branches,
                                                   orders::OrdersLocalDataSource& cache, Audio& audio,
                                                   Preferences& preferences)
    : remote_(api),
      settings_(settings),
      bus_(bus),
      auth_(auth),
      branches_(branches),
      cache_(cache),
      preferences_(preferences),
      alert_(audio, settings),
      branchChanges_(branches.changes().listen([this] { followBranch(); })),
      signedOut_(bus.on<UserSignedOut>().listen([this](const UserSignedOut&) { onSignedOut(); }))
{}

bool MenuOrdersRepositoryImpl::servesUser() const
{
    return auth_.state().user && !Roles::hasOwnOrderBoard(auth_.state().role());
}

// Nothing means that nobody is to be served; an empty id means all branches. Callers must keep the
// two apart.
std::optional<QString> MenuOrdersRepositoryImpl::branchToServe() const
{
    // Until the branch is picked, this till could accept and print the orders of another.
    if (!servesUser() || branches_.needsBranchPick())
        return std::nullopt;
    return branches_.allBranches() ? QString{} : branches_.selectedBranchId();
}

void MenuOrdersRepositoryImpl::followBranch()
{
    const auto branchId = branchToServe();
    // Keeps the service when the branch is the same. A new one would start with empty id sets, and
    // orders already announced could be announced again.
    if (branchId == (service_ ? std::optional{service_->branchId} : std::nullopt))
        return;
    beginService(branchId);
    // Asks at once instead of leaving the new branch empty until the next tick. During
    // `startPolling` the timer is not active yet, and that method makes the requests itself.
    if (pollTimer_.isActive()) {
        waitingPolls_.request();
        acceptedPolls_.request();
    }
    if (boardOpen_)
        showPage(board_.tab, 1);
}

void MenuOrdersRepositoryImpl::beginService(const std::optional<QString>& branchId)
{
    // Always a new object, even for the same branch. Coroutines hold on to the one they began with
    // and compare pointers after each wait, and as they keep it alive, its address cannot be
    // reused by a later one.
    service_ = branchId ? std::make_shared<Service>(Service{.branchId = *branchId}) : nullptr;
    alert_.stop();
    // Only the tab survives; orders, counts and busy marks belonged to the service before.
    board_ = {.tab = board_.tab};
    changes_.emit();
}

void MenuOrdersRepositoryImpl::onSignedOut()
{
    stopPolling();
    beginService(std::nullopt);
}

bool MenuOrdersRepositoryImpl::isOwnBranch(const orders::OrderModel& order) const
{
    // Needs a service. An order that names no branch belongs only where all branches are served.
    return service_->branchId.isEmpty() || (order.branch && order.branch->id == service_->branchId);
}

std::optional<orders::OrderModel> MenuOrdersRepositoryImpl::find(const QString& id) const
{
    // The board's copy wins over the one in the waiting list. Without a service only the board is
    // searched.
    for (const QList<orders::OrderModel>& list :
         {board_.orders, service_ ? service_->waiting : QList<orders::OrderModel>{}}) {
        if (const auto found = std::ranges::find(list, id, &orders::OrderModel::id); found != list.end())
            return *found;
    }
    return std::nullopt;
}

/// Takes in the latest state of one order.
void MenuOrdersRepositoryImpl::take(const orders::OrderModel& order)
{
    const qsizetype waitingBefore = service_->waiting.size();
    placeOrder(service_->waiting, MenuOrdersTab::waiting, order);
    // Moves the server's count by what changed in the list: if 3 waiting orders become 2, a count
    // of 7 becomes 6. An order that was merely replaced leaves it alone.
    board_.newCount = std::max(0, board_.newCount + static_cast<int>(service_->waiting.size() - waitingBefore));
    if (boardOpen_)
        placeOrder(board_.orders, board_.tab, order, board_.page == 1);

    // Reads in progress apply these to their answer, which may have been put together before this
    // change.
    for (const auto& weak : changedMeanwhile_) {
        if (const auto changed = weak.lock())
            changed->append(order);
    }
    spawn(cache_.cacheMenuOrders({order}));
    changes_.emit();
}

/// Sounds for the waiting orders that have not sounded yet, and accepts them where the till is set to.
void MenuOrdersRepositoryImpl::noticeWaiting()
{
    // A copy, since an acceptance started in the loop can change the service's list.
    const QList<orders::OrderModel> waiting = service_->waiting;
    const bool accepts =
        settings_.values().autoAcceptMenuOrders && Access::canChangeMenuOrderStatus(auth_.state().user);
    bool anyUnheard = false;
    for (auto order = waiting.crbegin(); order != waiting.crend(); ++order) {
        // `|=` calls `add` for every order; `||` would stop at the first unheard one and leave the
        // rest to sound later.
        anyUnheard |= service_->alerted.add(order->id);
        // `change` throws for a busy order, and a refused one would be refused again at every
        // poll.
        if (accepts && !board_.busyIds.contains(order->id) && !service_->refusedAutomatically.contains(order->id))
            spawn(acceptAutomatically(order->id));
    }
    if (anyUnheard)
        alert_.sound();
}

void MenuOrdersRepositoryImpl::announceAccepted(const orders::OrderModel& order)
{
    // The poll, the feed and an action may all report the same acceptance; only the first adds the
    // id and emits.
    if (service_->accepted.add(order.id))
        bus_.emit(OrderAccepted{std::make_shared<const orders::OrderModel>(order)});
}

} // namespace vantrel::online_orders
