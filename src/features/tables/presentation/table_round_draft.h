#pragma once

#include "features/cart/domain/cart_repository.h"
#include "features/orders/domain/order_model.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel::menu {
class BranchRepository;
}

namespace vantrel::tables {

class SendTableRoundUseCase;

/// The next round of a table's bill as its screen puts it together: a cart of its own, the phone typed for it, and
/// its sending. It lives with the screen. The round keeps one idempotency key until it is booked or dropped (cleared,
/// or emptied line by line), so a round sent again after its answer was lost is booked once. A round changed meanwhile
/// still goes under that key: when the server answers with an earlier version, booked under it before, the waiter is
/// told, and the lines that version lacks stay in the round to be sent, if the waiter wants them, as a round of its
/// own.
class TableRoundDraft {
public:
    struct Sent {
        /// As the server booked it; nothing when it failed.
        std::optional<orders::OrderModel> order;
        /// Why it failed: the repository's sentence, or a translation key.
        std::optional<QString> error;
        /// The bill holds an earlier version of this round, sent before under its key.
        bool earlierVersionBooked = false;
    };

    TableRoundDraft(const cart::PrivateCartFactory& carts, SendTableRoundUseCase& send,
                    const menu::BranchRepository& branches, QString floorId, QString tableId);
    ~TableRoundDraft();

    cart::CartRepository& cart() { return *cart_; }
    const cart::CartRepository& cart() const { return *cart_; }
    /// A round is on its way: the menu, the steppers, delete and clear take no input until it lands.
    bool isSending() const { return isSending_; }
    const QString& phone() const { return phone_; }
    void setPhone(QString phone);
    /// Each change of the sending or the phone; the cart announces its own.
    const Stream<>& changes() const { return changes_; }

    /// Nothing for an empty round or while one is on its way. Once booked the round is cleared for the next one, but
    /// for what an earlier version booked in its place lacks, which waits under a new key.
    Task<std::optional<Sent>> send(QString languageCode);

private:
    Json customer() const;
    void setSending(bool sending);
    void prepare();
    /// Leaves in the cart only these quantities of its lines, in their order.
    void narrowTo(const QList<int>& quantities);

    std::unique_ptr<cart::CartRepository> cart_;
    SendTableRoundUseCase& send_;
    const menu::BranchRepository& branches_;
    QString floorId_;
    QString tableId_;
    QString phone_;
    bool isSending_ = false;
    /// Each version of the lines sent under `versionsKey_`, oldest first, until the round is booked.
    QList<Json> sentUnderKey_;
    QString versionsKey_;
    Subscription emptied_;
    Stream<> changes_;
    /// The sending outlives the screen; what follows it must not touch a draft that has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vantrel::tables
