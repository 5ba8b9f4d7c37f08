#pragma once

#include "features/cart/domain/held_order.h"
#include "runtime/stream.h"

namespace vantrel::cart {

/// The orders parked on this device. They outlast sign-outs and restarts.
class HeldOrdersRepository {
public:
    virtual ~HeldOrdersRepository() = default;

    /// Newest first.
    virtual const QList<HeldOrder>& orders() const = 0;
    virtual const Stream<>& onChanged() const = 0;

    /// The order that is in the shared cart now; it stays listed until it is paid or parked again. Whoever empties the
    /// cart for another reason must reset this, or the next sale would take that order's place.
    virtual std::optional<QString> recalledId() const = 0;
    virtual void setRecalledId(std::optional<QString> id) = 0;

    /// The current moment as an id that no other order has had.
    virtual QString newId() = 0;
    /// Gives the order as stored.
    virtual HeldOrder add(HeldOrder order, bool keepNumber) = 0;
    /// Removes one order and adds another under its own number in a single write, so that no crash can lose both.
    virtual HeldOrder replace(QString id, HeldOrder order) = 0;
    virtual void remove(QString id) = 0;
    virtual void recordKitchenSent(const QString& id, KitchenSent sent) = 0;
    /// The next recall of that order is a new sale to the server.
    virtual void forgetIdempotencyKey(const QString& id) = 0;

    std::optional<HeldOrder> findById(const QString& id) const;
    std::optional<HeldOrder> recalled() const;
    std::optional<HeldOrder> tabFor(const QString& tableId) const;
    bool tableHasTabOnDevice(const std::optional<QString>& tableId) const;
};

} // namespace vantrel::cart
