#include "features/kitchen/domain/kitchen_stage.h"

namespace vantrel::kitchen {

KitchenStage kitchenStageOf(const orders::OrderModel& order)
{
    // Read for every order each time the board changes: compared as it stands, with no text made for the comparison.
    if (!order.progress)
        return KitchenStage::newOrder;
    if (*order.progress == QLatin1StringView{"finished"})
        return KitchenStage::ready;
    if (*order.progress == QLatin1StringView{"preparing"})
        return KitchenStage::preparing;
    return KitchenStage::newOrder;
}

QString nextProgressOf(KitchenStage stage)
{
    switch (stage) {
    case KitchenStage::newOrder: return QStringLiteral("preparing");
    case KitchenStage::preparing: return QStringLiteral("finished");
    case KitchenStage::ready: break;
    }
    return QStringLiteral("received");
}

bool isActiveKitchenOrder(const orders::OrderModel& order, const QDateTime& now)
{
    return isActiveKitchenOrder(order, BoardWindow{now});
}

bool isActiveKitchenOrder(const orders::OrderModel& order, const BoardWindow& window)
{
    static const QStringList ended{"cancelled", "canceled", "rejected", "returned", "completed", "failed"};
    static const QStringList notAccepted{"pending", "new"};
    // The status is compared lower-cased, the progress exactly as the server writes it.
    static const QStringList handedOver{"delivered", "received", "cancelled", "delivering"};
    const QString status = order.status.toLower();
    if (ended.contains(status) || notAccepted.contains(status))
        return false;
    if (order.progress && handedOver.contains(*order.progress))
        return false;
    return window.contains(order.time);
}

} // namespace vantrel::kitchen
