#include "core/settings/app_settings_repository.h"
#include "core/settings/stored_keys.h"
#include "features/online_orders/data/menu_orders_repository_impl.h"
#include "runtime/best_effort.h"

namespace vantrel::online_orders {

/// Sends one change, and gives the order as it is afterwards; nothing when the user or the branch has changed since,
/// so that no sale is announced to somebody else's drawer. Throws when the server did not confirm it.
Task<std::optional<orders::OrderModel>> MenuOrdersRepositoryImpl::change(QString id, Request request,
                                                                         orders::OrderChanges changes)
{
    if (board_.busyIds.contains(id))
        throw Error("هذا الطلب قيد التحديث. انتظر لحظة.");
    const auto service = service_;
    // The feed may take the order off the lists before the answer comes.
    std::optional<orders::OrderModel> order = find(id);
    board_.busyIds.insert(id);
    changes_.emit();

    std::exception_ptr failure;
    try {
        co_await request();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!failure && !order && service == service_)
        order = co_await fetchOrderDetails(id);

    if (service == service_) {
        board_.busyIds.remove(id);
        changes_.emit();
        // A failure often means that the order was changed elsewhere, and a success leaves a gap on the page.
        pagePolls_.request();
    }
    if (failure)
        std::rethrow_exception(failure);
    if (!service || service != service_ || !order)
        co_return std::nullopt;
    order = find(id).value_or(*order).copyWith(changes);
    take(*order);
    co_return order;
}

Task<> MenuOrdersRepositoryImpl::accept(QString id)
{
    const auto order = co_await change(id, [this, id] { return sendAcceptance(id); }, {.status = "accepted"});
    if (!order || !service_)
        co_return;
    announceAccepted(*order);
    if (order->paid)
        recordSale(*order);
}

/// The server may book the acceptance and the till die before it hears so. Noted on disk first, the order is then
/// announced, and printed, by the first poll after the restart.
Task<> MenuOrdersRepositoryImpl::sendAcceptance(QString id)
{
    if (settings_.values().autoPrintOnAccept) {
        RecentIds accepting{keys::read(preferences_, keys::acceptingOrders)};
        if (accepting.add(id))
            co_await bestEffort("Noting an order being accepted",
                                preferences_.setStringList(keys::acceptingOrders.name, accepting.all()));
    }
    co_await remote_.accept(id);
}

void MenuOrdersRepositoryImpl::forgetAccepting(const QStringList& ids)
{
    QStringList accepting = keys::read(preferences_, keys::acceptingOrders);
    const qsizetype before = accepting.size();
    accepting.removeIf([&](const QString& id) { return ids.contains(id); });
    if (accepting.size() != before)
        spawn(bestEffort("Forgetting orders being accepted",
                         preferences_.setStringList(keys::acceptingOrders.name, accepting)));
}

Task<> MenuOrdersRepositoryImpl::reject(QString id)
{
    if (const auto order = co_await change(id, [this, id] { return remote_.reject(id); }, {.status = "rejected"}))
        recordRefund(*order);
}

Task<AnswerOutcome> MenuOrdersRepositoryImpl::acceptOrders(QStringList ids)
{
    return answerEach(std::move(ids), &MenuOrdersRepositoryImpl::accept);
}

Task<AnswerOutcome> MenuOrdersRepositoryImpl::rejectOrders(QStringList ids)
{
    return answerEach(std::move(ids), &MenuOrdersRepositoryImpl::reject);
}

Task<AnswerOutcome> MenuOrdersRepositoryImpl::answerEach(QStringList ids, Answer answer)
{
    // Somebody is looking at the orders, so the chime has done its work.
    alert_.stop();
    std::vector<Task<>> requests;
    for (const QString& id : ids)
        requests.push_back((this->*answer)(id));

    AnswerOutcome outcome;
    for (Task<>& request : requests) {
        try {
            co_await request;
            ++outcome.done;
        } catch (const std::exception& error) {
            if (outcome.failed++ == 0)
                outcome.error = ErrorMapper::friendlyWrite(error);
        }
    }
    co_return outcome;
}

Task<> MenuOrdersRepositoryImpl::acceptAutomatically(QString id)
{
    const auto service = service_;
    try {
        co_await accept(id);
        if (service == service_)
            bus_.emit(MenuOrderAutoAccepted{});
    } catch (const ApiException& error) {
        // A refusal would only be repeated, and is left to the cashier. Anything else is tried at the next poll.
        if (error.statusCode() < 500)
            service->refusedAutomatically.add(id);
    } catch (const std::exception& error) {
        debugPrint("Accepting order " + id + " got no answer: " + error.what());
    }
}

Task<bool> MenuOrdersRepositoryImpl::cancelOrder(QString id)
{
    const orders::OrderChanges cancelled{.cancellable = false, .status = "cancelled"};
    const auto done = co_await bestEffort(change(id, [this, id] { return remote_.cancel(id); }, cancelled));
    if (done && *done)
        recordRefund(**done);
    co_return done.has_value();
}

Task<bool> MenuOrdersRepositoryImpl::updateProgress(QString id, QString stage)
{
    const bool delivered = stage == "delivered";
    const orders::OrderChanges changes{.paid = delivered ? std::optional{true} : std::nullopt, .progress = stage};
    try {
        const auto order =
            co_await change(id, [this, id, stage] { return remote_.updateProgress(id, stage); }, changes);
        if (order && delivered)
            recordSale(*order);
        co_return true;
    } catch (const std::exception& error) {
        if (ErrorMapper::isTransportFailure(error))
            throw;
    }
    co_return false;
}

Task<std::optional<QString>> MenuOrdersRepositoryImpl::changePaymentMethod(QString id, QString method)
{
    const orders::OrderChanges changes{.menuPaymentMethod = method,
                                       .paymentType = method == "network" ? "card" : "cash"};
    try {
        co_await change(id, [this, id, method] { return remote_.changePaymentMethod(id, method); }, changes);
    } catch (const ApiException& error) {
        co_return error.message();
    } catch (const std::exception& error) {
        co_return ErrorMapper::friendly(error);
    }
    bus_.emit(OrderPaymentTypeChanged{});
    co_return std::nullopt;
}

void MenuOrdersRepositoryImpl::recordSale(const orders::OrderModel& order)
{
    bus_.emit(OrderSaleRecorded{.orderId = order.id,
                                .paymentType = order.paymentType,
                                .cashPaid = order.cashPaid.value_or(0),
                                .menuPaymentMethod = order.menuPaymentMethod});
}

void MenuOrdersRepositoryImpl::recordRefund(const orders::OrderModel& order)
{
    if (order.paid && order.total > 0)
        bus_.emit(OrderRefunded{});
}

} // namespace vantrel::online_orders
