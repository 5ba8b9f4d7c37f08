#include "features/tables/presentation/table_round_draft.h"

#include "core/utils/phone.h"
#include "features/menu/domain/branch_repository.h"
#include "features/tables/domain/table_rounds.h"
#include "features/tables/domain/tables_repository.h"

#include <QUuid>

namespace vantrel::tables {
namespace {

/// What the server's answer tells of a line: its dish, how many and its note.
QString lineSignature(const QString& productId, int quantity, const QString& notes)
{
    return productId + u'\x1f' + QString::number(quantity) + u'\x1f' + notes;
}

QStringList signatureOf(const orders::OrderModel& order)
{
    QStringList lines;
    for (const orders::OrderItemModel& item : order.items)
        lines.append(lineSignature(item.productId.value_or(QString{}), item.quantity, item.notes.value_or(QString{})));
    lines.sort();
    return lines;
}

QStringList signatureOf(const Json& items)
{
    QStringList lines;
    for (const Json& item : json::elements(items)) {
        lines.append(lineSignature(json::as<QString>(json::at(item, "productId")).value_or(QString{}),
                                   json::as<int>(json::at(item, "quantity")).value_or(0),
                                   json::as<QString>(json::at(item, "notes")).value_or(QString{})));
    }
    lines.sort();
    return lines;
}

/// The version of the round that the server booked under its key, known by the lines it answered with: the one just
/// sent, or else the newest earlier one like it. An answer like none of them is taken for the one just sent.
const Json& bookedVersion(const orders::OrderModel& order, const QList<Json>& versions, const Json& sent)
{
    const QStringList booked = signatureOf(order);
    if (signatureOf(sent) == booked)
        return sent;
    for (auto version = versions.rbegin(); version != versions.rend(); ++version) {
        if (signatureOf(*version) == booked)
            return *version;
    }
    return sent;
}

Json withoutQuantity(Json line)
{
    line.erase("quantity");
    return line;
}

/// For each line sent, how many of it the booked version does not hold.
QList<int> unbookedQuantities(const Json& sent, const Json& booked)
{
    QList<std::pair<Json, int>> onBill;
    for (const Json& line : json::elements(booked))
        onBill.append({withoutQuantity(line), json::as<int>(json::at(line, "quantity")).value_or(0)});
    QList<int> quantities;
    for (const Json& line : json::elements(sent)) {
        int quantity = json::as<int>(json::at(line, "quantity")).value_or(0);
        const Json kind = withoutQuantity(line);
        for (auto& [other, count] : onBill) {
            if (other != kind)
                continue;
            const int taken = std::min(quantity, count);
            quantity -= taken;
            count -= taken;
        }
        quantities.append(quantity);
    }
    return quantities;
}

} // namespace

TableRoundDraft::TableRoundDraft(const cart::PrivateCartFactory& carts, SendTableRoundUseCase& send,
                                 const menu::BranchRepository& branches, QString floorId, QString tableId)
    : cart_(carts.create()),
      send_(send),
      branches_(branches),
      floorId_(std::move(floorId)),
      tableId_(std::move(tableId))
{
    prepare();
    // A round whose lines were all taken out is given up: the next one is another round, under a key of its own.
    emptied_ = cart_->changes().listen([this] {
        if (cart_->items().isEmpty() && !isSending_)
            cart_->resetIdempotencyKey();
    });
}

TableRoundDraft::~TableRoundDraft()
{
    *alive_ = false;
}

void TableRoundDraft::prepare()
{
    // Clearing the cart forgets where it goes.
    cart_->setOrderType("internal");
    cart_->setDineIn(floorId_, tableId_);
}

void TableRoundDraft::setPhone(QString phone)
{
    if (std::exchange(phone_, std::move(phone)) != phone_)
        changes_.emit();
}

void TableRoundDraft::setSending(bool sending)
{
    isSending_ = sending;
    changes_.emit();
}

Json TableRoundDraft::customer() const
{
    const QString phone = phone_.trimmed();
    if (phone.isEmpty())
        return nullptr;
    const QString country = PhoneHelper::detectCountry(branches_.selectedRawBranch());
    return {{"phone", PhoneHelper::toE164(phone, country)}};
}

void TableRoundDraft::narrowTo(const QList<int>& quantities)
{
    for (auto index = static_cast<int>(quantities.size()) - 1; index >= 0; --index) {
        if (quantities[index] <= 0)
            cart_->removeItem(index);
        else if (quantities[index] != cart_->items().at(index).quantity)
            cart_->updateQuantity(index, quantities[index]);
    }
}

Task<std::optional<TableRoundDraft::Sent>> TableRoundDraft::send(QString languageCode)
{
    if (cart_->items().isEmpty() || isSending_)
        co_return std::nullopt;
    const std::shared_ptr<bool> alive = alive_;
    // A round changed after a send without an answer keeps its key: the server may have booked an earlier version
    // under it, and a new key would book that one's lines a second time.
    TableRound round{.branchId = branches_.selectedBranchId(),
                     .customer = customer(),
                     .floorId = floorId_,
                     .items = cart_->toOrderItems(),
                     .tableId = tableId_,
                     .idempotencyKey = cart_->idempotencyKey()};
    if (round.idempotencyKey != std::exchange(versionsKey_, round.idempotencyKey))
        sentUnderKey_.clear();
    if (!sentUnderKey_.contains(round.items))
        sentUnderKey_.append(round.items);
    const QList<Json> versions = sentUnderKey_;
    const QString coupon = cart_->data().couponCode.value_or(QString{});
    setSending(true);
    TablesRepository& tables = send_.tables();
    const std::optional<orders::OrderModel> order = co_await send_.call(round, languageCode, coupon);
    if (!*alive)
        co_return std::nullopt;
    setSending(false);
    if (!order)
        co_return Sent{.error = tables.actionError().value_or(QStringLiteral("error"))};

    sentUnderKey_.clear();
    const Json& booked = bookedVersion(*order, versions, round.items);
    const bool earlier = &booked != &round.items;
    const QList<int> unbooked = unbookedQuantities(round.items, booked);
    if (earlier && std::ranges::any_of(unbooked, [](int quantity) { return quantity > 0; })) {
        // Sent again under this key they would be answered with the same earlier version.
        narrowTo(unbooked);
        cart_->setIdempotencyKey(QUuid::createUuid().toString(QUuid::WithoutBraces));
        co_return Sent{.order = order, .earlierVersionBooked = true};
    }
    cart_->clearCart();
    cart_->clearCoupon();
    prepare();
    co_return Sent{.order = order, .earlierVersionBooked = earlier};
}

} // namespace vantrel::tables
