/*
 * Reads the kitchen's order lists from the server and sends its stage changes. Boards go through
 * `readBoard`, which keeps the last parsed board of each path and leaves out single unreadable
 * orders. History goes through `read` and `strictPage`, where one unreadable order fails the page.
 * Stage changes go through `send`, which turns an exception into false, so that a caller sees a
 * refusal and a lost connection alike.
 */
#include "features/kitchen/data/kitchen_remote_data_source.h"

#include "core/config/api_constants.h"
#include "core/network/refusal.h"
#include "core/utils/delivery_apps.h"

namespace vantrel::kitchen {
namespace {

constexpr auto chefBoardPath = "/dashboard/orders/chef";
constexpr auto chefHistoryPath = "/dashboard/orders/chef/history";
constexpr auto menuOrdersPath = "/dashboard/orders";
constexpr auto cashierOrdersPath = "/dashboard/cashier/orders";

/// Each order through `read`; one that cannot be read is left out, and the answer says so.
template <typename Read>
void appendReadable(KitchenBoardAnswer& answer, const Json& element, Read read)
{
    // Only `JsonError` is caught, so another kind of exception still ends the whole board.
    try {
        answer.orders.append(read(json::expectObject(element, "orders")));
    } catch (const JsonError& error) {
        answer.skippedUnreadable = true;
        debugPrint("A kitchen order cannot be read: " + error.message());
    }
}

void addBranch(QueryParams& params, const char* key, const std::optional<QString>& branchId)
{
    // No id and an empty one both add no filter, which asks for all branches.
    if (branchId && !branchId->isEmpty())
        params.emplaceBack(key, queryComponent(*branchId));
}

/// The online orders' board, or the chef's.
KitchenBoardAnswer ordersBoard(const Json& answer)
{
    KitchenBoardAnswer board;
    for (const Json& element : json::list(answer, "orders"))
        appendReadable(board, element, parseOrder);
    return board;
}

KitchenBoardAnswer cashierBoard(const Json& answer)
{
    KitchenBoardAnswer board;
    for (const Json& row : json::list(answer, "orders")) {
        // The tills' list also holds the online orders that were answered; those come with the online board's.
        if (json::textOf(json::at(row, "orderSource")) == "menu")
            continue;
        // A table's bill comes as one row; the kitchen cooks its rounds one by one.
        const Json& rounds = json::at(row, "orders");
        // A row with three rounds adds three orders and not itself; a row without rounds, or with
        // an empty list of them, is read as one order.
        if (rounds.is_array() && !rounds.empty()) {
            for (const Json& round : rounds)
                appendReadable(board, round, orders::OrderModel::fromJson);
        } else {
            appendReadable(board, row, orders::OrderModel::fromJson);
        }
    }
    return board;
}

// A plain list has no flag for what was left out, so the first unreadable order throws and no
// shortened page is returned.
QList<orders::OrderModel> strictPage(const Json& answer)
{
    QList<orders::OrderModel> page;
    for (const Json& element : json::list(answer, "orders"))
        page.append(parseOrder(json::expectObject(element, "orders")));
    return page;
}

} // namespace

orders::OrderModel parseOrder(const Json& json)
{
    // Decides which field gives the type and what `orderSource` becomes; stage changes later pick
    // their path or kind by that source.
    const bool fromTill = json::textOf(json::at(json, "orderType")) == "cashier-order";
    const std::optional<QString> payment = json::as<QString>(json::at(json, "paymentType"));
    const Json& type = fromTill ? json::firstOf(json, {"type", "deliveryType"}) : json::at(json, "deliveryType");
    const Json* branch = json::optionalObject(json, "branch");
    const Json* dineIn = json::optionalObject(json, "dineIn");
    // Designated initializers must follow the order in which `OrderModel` declares its members. A
    // missing status becomes "accepted", which `isActiveKitchenOrder` lets through, and a payment
    // type that is no delivery app becomes "cash".
    return {
        .id = json::textOf(json::at(json, "_id")).value_or(QString{}),
        .orderId = json::textOf(json::firstOf(json, {"orderId", "_id"})),
        .restaurantId = json::as<QString>(json::at(json, "restaurantId")),
        .customerId = json::as<QString>(json::at(json, "customerId")),
        .items = json::objects(json, "items", orders::OrderItemModel::fromJson),
        .branch = branch ? std::optional{orders::OrderBranch::fromJson(*branch)} : std::nullopt,
        .subtotal = json::valueOr<double>(json, "subtotal"),
        .total = json::valueOr<double>(json, "total"),
        .hasTaxes = json::valueOr<bool>(json, "hasTaxes"),
        .taxesAmount = json::valueOr<double>(json, "taxesAmount"),
        .status = json::valueOr<QString>(json, "status", "accepted"),
        .progress = json::as<QString>(json::at(json, "progress")),
        .paymentType = payment && DeliveryApps::isApp(*payment) ? *payment : QStringLiteral("cash"),
        .paid = json::valueOr<bool>(json, "paid"),
        .type = json::textOf(type).value_or(QStringLiteral("pickup")),
        .time = json::valueOr<qint64>(json, "time"),
        .notes = json::as<QString>(json::at(json, "notes")),
        .dineIn = dineIn ? *dineIn : Json(),
        .orderSource = fromTill ? QStringLiteral("cashier") : QStringLiteral("menu"),
    };
}

Task<Json> KitchenRemoteDataSourceImpl::read(QString path, QueryParams params)
{
    Json answer = co_await api_.get(path, {.queryParams = std::move(params)});
    throwIfRefused(answer);
    co_return answer;
}

// The path and parameters are taken by value because the coroutine keeps them in its frame; a
// reference could dangle once the request suspends.
Task<KitchenBoardAnswer> KitchenRemoteDataSourceImpl::readBoard(QString path, QueryParams params, BoardReader reader)
{
    const std::shared_ptr<const Json> answer = co_await api_.getShared(path, {.queryParams = std::move(params)});
    // Looked up after the await: a read of another path could insert into the hash meanwhile and
    // invalidate the reference.
    ReadBoard& last = lastRead_[path];
    // Compares the pointers, not the contents: the same answer object was already read, so its
    // board is reused. A refused answer throws before it is kept, so it is checked again next time
    // and the last good board stays.
    if (last.answer != answer) {
        throwIfRefused(*answer);
        last = {.answer = answer, .board = reader(*answer)};
    }
    // As const: QCoro would move from a plain lvalue.
    co_return std::as_const(last.board);
}

Task<KitchenBoardAnswer> KitchenRemoteDataSourceImpl::fetchActiveOrders()
{
    return readBoard(chefBoardPath, {}, ordersBoard);
}

// The tills are asked once the online request has ended, whether it worked or not. If only the
// online request fails, the tills' orders come back as partial; if only the tills' fails, the
// online orders do. If both fail, the tills' exception is the one passed on.
Task<KitchenBoardAnswer> KitchenRemoteDataSourceImpl::fetchActiveOrdersForBranch(std::optional<QString> branchId)
{
    KitchenBoardAnswer board;
    std::exception_ptr failure;
    try {
        QueryParams params{{"page", 1}, {"length", 50}, {"status", "current"}};
        addBranch(params, "branches", branchId);
        board = co_await readBoard(menuOrdersPath, std::move(params), ordersBoard);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    const bool menuFailed = failure != nullptr;

    try {
        KitchenBoardAnswer tills = co_await fetchActiveCashierOrdersForBranch(branchId);
        board.orders += tills.orders;
        // Either list may have left an order out, and one is enough to mark the joined board.
        board.skippedUnreadable |= tills.skippedUnreadable;
        board.partial = menuFailed;
    } catch (const std::exception&) {
        if (menuFailed)
            throw;
        board.partial = true;
    }
    co_return board;
}

Task<KitchenBoardAnswer> KitchenRemoteDataSourceImpl::fetchActiveCashierOrdersForBranch(std::optional<QString> branchId)
{
    QueryParams params{{"page", 1}, {"length", 50}};
    // The tills' list takes the filter as `branch`, the online list as `branches`.
    addBranch(params, "branch", branchId);
    return readBoard(cashierOrdersPath, std::move(params), cashierBoard);
}

Task<QList<orders::OrderModel>> KitchenRemoteDataSourceImpl::fetchHistory(int page)
{
    // The length repeats `KitchenRepository::historyPageSize`; the two must change together.
    const Json answer = co_await read(chefHistoryPath, {{"page", page}, {"length", 20}});
    co_return strictPage(answer);
}

Task<QList<orders::OrderModel>> KitchenRemoteDataSourceImpl::fetchHistoryForBranch(std::optional<QString> branchId,
                                                                                   int page)
{
    QueryParams params{{"page", page}, {"length", 20}, {"status", "completed"}};
    addBranch(params, "branches", branchId);
    const Json answer = co_await read(menuOrdersPath, std::move(params));
    co_return strictPage(answer);
}

// The repository's `advance` takes a change back on false, so a failure must end as false here and
// not as an exception.
Task<bool> KitchenRemoteDataSourceImpl::send(QString path, Json body)
{
    try {
        co_await api_.putChecked(path, std::move(body));
        co_return true;
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("A kitchen stage change failed: ") + error.what());
        co_return false;
    }
}

Task<bool> KitchenRemoteDataSourceImpl::updateProgress(QString id, QString progress, QString kind)
{
    // An empty id would name no order, and reach the list's path instead.
    if (id.isEmpty())
        co_return false;
    co_return co_await send(ApiConstants::chefOrderUpdate(id), {{"type", kind}, {"progress", progress}});
}

Task<bool> KitchenRemoteDataSourceImpl::updateProgressManagement(QString id, QString orderSource, QString progress)
{
    if (id.isEmpty())
        co_return false;
    // Only "cashier" goes to the tills' path; "menu" and any other source go to the online orders'
    // path.
    const QString path =
        orderSource == "cashier" ? ApiConstants::cashierOrderUpdate(id) : ApiConstants::menuOrderUpdate(id);
    co_return co_await send(path, {{"progress", progress}});
}

} // namespace vantrel::kitchen
