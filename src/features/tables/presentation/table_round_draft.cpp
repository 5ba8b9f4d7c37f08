#include "features/tables/presentation/table_round_draft.h"

#include "core/utils/phone.h"
#include "features/menu/domain/branch_repository.h"
#include "features/tables/domain/table_rounds.h"
#include "features/tables/domain/tables_repository.h"

namespace vantrel::tables {

TableRoundDraft::TableRoundDraft(const cart::PrivateCartFactory& carts, SendTableRoundUseCase& send,
                                 const menu::BranchRepository& branches, QString floorId, QString tableId)
    : cart_(carts.create()),
      send_(send),
      branches_(branches),
      floorId_(std::move(floorId)),
      tableId_(std::move(tableId))
{
    prepare();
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

Task<std::optional<TableRoundDraft::Sent>> TableRoundDraft::send(QString languageCode)
{
    if (cart_->items().isEmpty() || isSending_)
        co_return std::nullopt;
    const std::shared_ptr<bool> alive = alive_;
    // A key stands for the lines first sent under it. A round changed after a send without an answer is another
    // round: under the old key the server would answer with the earlier one and book none of the change.
    Json items = cart_->toOrderItems();
    if (sentUnderKey_ && *sentUnderKey_ != items)
        cart_->resetIdempotencyKey();
    sentUnderKey_ = items;
    const TableRound round{.branchId = branches_.selectedBranchId(),
                           .customer = customer(),
                           .floorId = floorId_,
                           .items = std::move(items),
                           .tableId = tableId_,
                           .idempotencyKey = cart_->idempotencyKey()};
    const QString coupon = cart_->data().couponCode.value_or(QString{});
    setSending(true);
    TablesRepository& tables = send_.tables();
    const std::optional<orders::OrderModel> order = co_await send_.call(round, languageCode, coupon);
    if (!*alive)
        co_return std::nullopt;
    setSending(false);
    if (!order)
        co_return Sent{.error = tables.actionError().value_or(QStringLiteral("error"))};

    cart_->clearCart();
    cart_->clearCoupon();
    sentUnderKey_.reset();
    prepare();
    co_return Sent{.order = order};
}

} // namespace vantrel::tables
