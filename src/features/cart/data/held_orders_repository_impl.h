/*
 * Holds the held orders in memory, together with the id of the one now recalled into the cart.
 * Readers get references to the list and the change stream, so those stay valid only as long as
 * this object.
 */
#pragma once

#include "core/events/app_event_bus.h"
#include "features/cart/domain/held_orders_repository.h"
#include "platform/preferences.h"

namespace vantrel::cart {

class HeldOrdersRepositoryImpl : public HeldOrdersRepository {
public:
    /// Restores the stored orders.
    HeldOrdersRepositoryImpl(Preferences& preferences, AppEventBus& eventBus);

    const QList<HeldOrder>& orders() const override { return orders_; }
    const Stream<>& onChanged() const override { return changed_; }
    std::optional<QString> recalledId() const override { return recalledId_; }
    // Sets the member and nothing else: no store, no change notice. The id is moved in, and null
    // means that no order is recalled.
    void setRecalledId(std::optional<QString> id) override { recalledId_ = std::move(id); }

    QString newId() override;
    HeldOrder add(HeldOrder order, bool keepNumber) override;
    HeldOrder replace(QString id, HeldOrder order) override;
    void remove(QString id) override;
    void recordKitchenSent(const QString& id, KitchenSent sent) override;
    void forgetIdempotencyKey(const QString& id) override;

private:
    void restore();
    void forget(const QString& id);
    void persist();

    Preferences& preferences_;
    QList<HeldOrder> orders_;
    int lastNumber_ = 0;
    qint64 lastId_ = 0;
    std::optional<QString> recalledId_;
    Stream<> changed_;
    Subscription signOuts_;
};

} // namespace vantrel::cart
