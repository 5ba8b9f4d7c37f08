/*
 * Turns the server's JSON for drawers, their transactions, staff and attachable orders into
 * entities, and an order back into the JSON that attaches it. The models build on each other: a
 * ledger page converts its transactions, and a transaction converts the user and the drawer inside
 * it. Fields that the entities do not carry are in places read all the same, for the check that
 * the typed read makes.
 */
#include "features/cash_drawer/data/cash_drawer_models.h"

#include <limits>

namespace vantrel::cash_drawer {
namespace {

void expectTexts(const Json& object, std::initializer_list<std::string_view> keys)
{
    // The values are dropped; the read is made for its check of the type, so a key listed here
    // matters although no entity holds it.
    for (const std::string_view key : keys)
        json::optional<QString>(object, key);
}

int pagingFigure(const Json& pagination, std::string_view key, qint64 whenAbsent)
{
    using Limits = std::numeric_limits<int>;
    const qint64 figure = json::optionalTruncated(pagination, key).value_or(whenAbsent);
    // Clamped before it is narrowed, so 3000000000 becomes 2147483647 and does not wrap to a
    // negative figure.
    return static_cast<int>(std::clamp<qint64>(figure, Limits::min(), Limits::max()));
}

} // namespace

CashDrawerBranchData CashDrawerBranchData::fromJson(const Json& object)
{
    return {json::optional<QString>(object, "nameAR"), json::optional<QString>(object, "nameEN")};
}

std::optional<QString> CashDrawerBranchData::nameFor() const
{
    // The Arabic name is preferred to the English one. An empty name counts as missing, and with
    // neither the branch has no name.
    for (const auto& name : {nameAR, nameEN}) {
        if (name && !name->isEmpty())
            return name;
    }
    return std::nullopt;
}

CashDrawerUserData CashDrawerUserData::fromJson(const Json& object)
{
    expectTexts(object, {"phone", "email"});
    return {json::optional<QString>(object, "username"), json::optional<QString>(object, "role")};
}

CashDrawerEntity CashDrawerModel::toEntity(const Json& record)
{
    expectTexts(record, {"restaurantId"});
    const auto opener = CashDrawerUserData::fromJson(json::at(record, "userData"));
    // Only the id is required. A record without a status counts as open, unlike a stored snapshot,
    // which then counts as closed. The closing figures stay absent when they are missing, so that
    // a drawer without them is not taken for one closed at 0.
    return {
        .id = json::required<QString>(record, "_id"),
        .status = json::valueOr<QString>(record, "status", "open"),
        .timeStarted = json::optionalTruncated(record, "timeStarted").value_or(0),
        .timeClosed = json::optionalTruncated(record, "timeClosed"),
        .initialBalance = json::valueOr<double>(record, "initialBalance"),
        .closingBalance = json::optional<double>(record, "closingBalance"),
        .balanceDeficit = json::optional<double>(record, "balanceDeficit"),
        .balance = json::valueOr<double>(record, "balance"),
        .networkBalance = json::valueOr<double>(record, "networkBalance"),
        .amountsHidden = json::as<bool>(json::at(record, "amountsHidden")).value_or(false),
        .branchId = json::optional<QString>(record, "branchId"),
        .shift = json::optionalTruncated(record, "shift"),
        .date = json::optional<QString>(record, "date"),
        .openedBy = json::optional<QString>(record, "openedBy"),
        .branchName = CashDrawerBranchData::fromJson(json::at(record, "branchData")).nameFor(),
        .openedByName = opener.username,
        .openedByRole = opener.role,
    };
}

CashDrawerTransactionEntity CashDrawerTransactionModel::toEntity(const Json& record)
{
    expectTexts(record, {"drawerId", "userId"});
    // The result is dropped: the conversion only checks the nested drawer, so one without its
    // required id makes the whole transaction fail.
    if (const Json& drawer = json::at(record, "cashDrawer"); drawer.is_object())
        CashDrawerModel::toEntity(drawer);
    // With a user object that has no username the name is an empty text; with no user object it is
    // absent. The object goes through the full staff model, so it needs an id of its own.
    const Json& user = json::at(record, "user");
    return {
        .id = json::required<QString>(record, "_id"),
        .amount = json::valueOr<double>(record, "amount"),
        .type = json::valueOr<QString>(record, "type"),
        .cause = json::valueOr<QString>(record, "cause"),
        .time = json::optionalTruncated(record, "time").value_or(0),
        .orderId = json::optional<QString>(record, "orderId"),
        .notes = json::optional<QString>(record, "notes"),
        .userName = user.is_object() ? std::optional{DrawerUserModel::toEntity(user).username} : std::nullopt,
    };
}

CashDrawerLedgerPage CashDrawerTransactionPage::toEntity(const Json& reply)
{
    // Converted first because their number stands in for a missing total: 20 records without
    // paging figures give page 1 of 1 with 20 items.
    const auto items = recordsUnder(reply, "transactions", CashDrawerTransactionModel::toEntity);
    const Json& pagination = json::at(reply, "pagination");
    // Read only for the check; the page entity has no use for the figure.
    json::optional<double>(pagination, "itemsPerPage");
    return {
        .items = items,
        .page = pagingFigure(pagination, "page", 1),
        .totalPages = pagingFigure(pagination, "totalPages", 1),
        .totalItems = pagingFigure(pagination, "totalItems", items.size()),
    };
}

DrawerStaffEntity DrawerUserModel::toEntity(const Json& record)
{
    expectTexts(record, {"branchId", "phone", "email"});
    // A missing username becomes an empty text, while a missing role stays absent.
    return {
        .id = json::required<QString>(record, "_id"),
        .username = json::valueOr<QString>(record, "username"),
        .role = json::optional<QString>(record, "role"),
    };
}

AttachableOrderEntity AttachableOrderModel::toEntity(const Json& record)
{
    // A missing id becomes the text "null" and does not fail, unlike the required ids of the other
    // records. `remaining` stays absent when the server does not give it, which keeps it apart
    // from a remainder of 0.
    return {
        .id = json::textOf(json::at(record, "id")).value_or("null"),
        .amount = json::valueOr<double>(record, "amount"),
        .type = json::valueOr<QString>(record, "type", "cashier"),
        .networkAmount = json::valueOr<double>(record, "networkAmount"),
        .remaining = json::optional<double>(record, "remaining"),
    };
}

Json AttachableOrderModel::toAttachJson(const AttachableOrderEntity& order)
{
    // Only the id and the type go back; the amounts are left out of the request.
    return {{"id", order.id}, {"type", order.type}};
}

} // namespace vantrel::cash_drawer
