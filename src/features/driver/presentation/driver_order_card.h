#pragma once

#include "features/driver/domain/driver_order.h"
#include "shared/kit/node.h"

#include <QDateTime>

namespace vantrel::driver {

using OrderHandler = std::function<void(const DriverOrder&)>;

/// One delivery order on a board: who and where, what, how much to collect, how long ago, and the next step. It
/// decides nothing; the board's host handles every action.
struct DriverOrderCard : Node {
    struct Options {
        Prop<DriverOrder> order;
        bool isDriverView = true;
        /// Only the age badge follows it.
        Prop<QDateTime> now;
        OrderHandler onStartDelivering;
        OrderHandler onMarkDelivered;
        OrderHandler onDetails;
        OrderHandler onCall;
        OrderHandler onNavigate;
        OrderHandler onViewOnMap;
    };
    explicit DriverOrderCard(Options options);
};

/// The address's building, floor and apartment, and its extra directions on a second line.
QString addressDetails(const DriverAddress& address);
/// The count of items and up to three of their names.
QString itemsSummary(const DriverOrder& order, const QString& languageCode);
/// "sinceMinutes" or "sinceHours", filled.
QString ageText(qint64 seconds);

} // namespace vantrel::driver
