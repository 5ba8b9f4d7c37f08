/*
 * Turns each drawer operation into a request to the back office and its JSON answer into domain
 * entities. The helpers at the top build paths and queries and recognise refusals; the member
 * functions put a body together, await the client and pass the reply to the record readers. A
 * recognised refusal becomes an empty result or an exception type of its own, so that the
 * repository can react to it, while other failures travel on unchanged. No state is kept between
 * calls, so they need no particular order.
 */
#include "features/cash_drawer/data/cash_drawer_remote_data_source.h"

#include "core/network/api_client.h"
#include "core/network/api_exception.h"
#include "core/utils/dates.h"
#include "features/cash_drawer/data/cash_drawer_models.h"

#include <QUrl>

namespace vantrel::cash_drawer {
namespace {

const QString basePath = QStringLiteral("/dashboard/cashier/cash-drawer");
constexpr int ledgerPageLength = 20;

// The id is percent-encoded so that a character such as a slash cannot split the path: "a/b" with
// "/close" ends in "/a%2Fb/close". `action` has to bring its own leading slash.
QString pathOf(const QString& drawerId, const char* action)
{
    return basePath + '/' + QUrl::toPercentEncoding(drawerId) + action;
}

bool isFilled(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

QueryParams withBranch(QueryParams query, const std::optional<QString>& branchId)
{
    if (isFilled(branchId))
        query.append({"branchId", *branchId});
    return query;
}

/// The server tells its refusals apart only by their wording, in either language.
bool says(const ApiException& error, int status, const char* english, const char* arabic)
{
    // The message is lowered before the search, so the English fragments must be written in lower
    // case. "Already Closed" matches "already closed", but only if the status agrees too.
    const QString message = error.message().toLower();
    return error.statusCode() == status && (message.contains(english) || message.contains(arabic));
}

bool saysAlreadyClosed(const ApiException& error)
{
    return says(error, 422, "already closed", "مغلقة بالفعل");
}

bool saysAlreadyAttached(const ApiException& error)
{
    // A closed drawer also answers with "already", but then the orders are in no drawer.
    return says(error, 422, "already", "مسبق") && !says(error, 422, "already closed", "مغلقة");
}

} // namespace

// Takes the general exception type because `openDrawer` in the repository catches everything in
// one handler. A failure that is no server answer, such as a broken connection, makes the cast
// yield null and counts as false.
bool saysAlreadyOpened(const std::exception& error)
{
    const auto* answer = dynamic_cast<const ApiException*>(&error);
    return answer && says(*answer, 422, "already opened", "مفتوحة بالفعل");
}

Task<std::optional<CashDrawerEntity>> CashDrawerRemoteDataSource::fetchActiveDrawer(std::optional<QString> branchId)
{
    try {
        const Json reply = co_await api_.get(basePath, {.queryParams = withBranch({}, branchId)});
        if (const Json& record = json::at(reply, "cashDrawer"); record.is_object())
            co_return CashDrawerModel::toEntity(record);
    } catch (const ApiException& error) {
        // Having no drawer is a normal answer here, not a failure. A 404 worded differently is
        // thrown on, so that it is not mistaken for "no drawer". A reply without a `cashDrawer`
        // object also ends in the empty result below.
        if (!says(error, 404, "no cash drawer", "لا توجد"))
            throw;
    }
    co_return std::nullopt;
}

Task<CashDrawerEntity> CashDrawerRemoteDataSource::openDrawer(std::optional<QString> branchId, double initialBalance)
{
    Json body = {{"initialBalance", initialBalance}};
    if (branchId)
        body["branchId"] = *branchId;
    const Json reply = co_await api_.post(basePath, {.body = std::move(body)});
    const Json& record = json::at(reply, "cashDrawer");
    // The caller is promised a drawer, so a successful reply without one has to fail. Status 500
    // keeps it apart from the 422 refusals that are recognised by their wording.
    if (!record.is_object())
        throw ApiException{"Cash drawer response is null", 500};
    co_return CashDrawerModel::toEntity(record);
}

Task<> CashDrawerRemoteDataSource::addManualTransaction(QString drawerId, ManualMovement movement)
{
    // The direction travels in `type`, and the amount is sent as given: a withdrawal of 50 goes
    // out as "withdrawal" and 50. User and notes are left out of the body when absent or empty.
    Json body = {{"type", movement.isDeposit ? "deposit" : "withdrawal"}, {"amount", movement.amount}};
    if (isFilled(movement.userId))
        body["userId"] = *movement.userId;
    if (isFilled(movement.notes))
        body["notes"] = *movement.notes;
    co_await api_.post(pathOf(drawerId, "/transactions"), {.body = std::move(body)});
}

Task<> CashDrawerRemoteDataSource::attachOrders(QString drawerId, QList<AttachableOrderEntity> orders)
{
    if (orders.isEmpty())
        co_return;
    Json body = {{"type", "orders"}, {"orders", json::listOf(orders, AttachableOrderModel::toAttachJson)}};
    try {
        co_await api_.post(pathOf(drawerId, "/transactions"), {.body = std::move(body)});
    } catch (const ApiException& error) {
        // This one refusal gets its own type because the repository answers it by sorting the
        // orders and trying again. The bare `throw` below keeps the original exception and its
        // status.
        if (saysAlreadyAttached(error))
            throw CashDrawerOrderAlreadyAttachedException{error.message()};
        throw;
    }
}

Task<> CashDrawerRemoteDataSource::closeDrawer(QString drawerId, double countedBalance)
{
    Json body = {{"balance", countedBalance}};
    try {
        co_await api_.post(pathOf(drawerId, "/close"), {.body = std::move(body)});
    } catch (const ApiException& error) {
        if (saysAlreadyClosed(error))
            throw CashDrawerAlreadyClosedException{error.message()};
        throw;
    }
}

Task<CashDrawerLedgerPage> CashDrawerRemoteDataSource::fetchMyTransactions(int page, std::optional<QDateTime> startTime)
{
    // Pages count from 1, so a request for page 0 or below is sent as page 1.
    QueryParams query{{"page", std::max(page, 1)}, {"length", ledgerPageLength}};
    if (startTime)
        query.append({"startTime", AppDateUtils::formatDateTime(startTime->toSecsSinceEpoch())});
    co_return CashDrawerTransactionPage::toEntity(
        co_await api_.get(basePath + "/transactions", {.queryParams = query}));
}

Task<QList<AttachableOrderEntity>> CashDrawerRemoteDataSource::fetchAvailableOrders(std::optional<QString> branchId)
{
    const Json reply = co_await api_.get(basePath + "/available-orders", {.queryParams = withBranch({}, branchId)});
    co_return recordsUnder(reply, "orders", AttachableOrderModel::toEntity);
}

Task<QList<DrawerStaffEntity>> CashDrawerRemoteDataSource::fetchAvailableUsers()
{
    co_return recordsUnder(co_await api_.get(basePath + "/available-users"), "users", DrawerUserModel::toEntity);
}

Task<QList<CashDrawerEntity>> CashDrawerRemoteDataSource::fetchDrawers(std::optional<QString> branchId, QString date)
{
    // The date is sent in every case, the branch only when it is filled.
    const Json reply = co_await api_.get(basePath + "/list", {.queryParams = withBranch({{"date", date}}, branchId)});
    co_return recordsUnder(reply, "cashDrawers", CashDrawerModel::toEntity);
}

} // namespace vantrel::cash_drawer
