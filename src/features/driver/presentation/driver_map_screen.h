#pragma once

#include "features/driver/domain/driver_order.h"
#include "features/driver/presentation/map_view.h"
#include "shared/ui.h"

namespace vantrel::driver {

class DriverRepository;

/// The board's orders that have coordinates, as markers, with one in focus: the one asked for, else the one out
/// for delivery.
class DriverMapScreen : public View {
public:
    explicit DriverMapScreen(Prop<std::optional<DriverOrder>> focus, std::unique_ptr<MapView> map = {});

    /// The shown orders with both coordinates, in board order.
    static QList<DriverOrder> shownOrders(const QList<DriverOrder>& board);
    static std::optional<DriverOrder> targetOf(const std::optional<DriverOrder>& focus,
                                               const QList<DriverOrder>& shown);
    static bool isFocused(const std::optional<DriverOrder>& focus, const QList<DriverOrder>& shown);

    /// The fallback when there is nothing to show.
    static constexpr MapPoint defaultPoint{24.7136, 46.6753};

private:
    Action goToTarget();

    Prop<std::optional<DriverOrder>> focus_;
    std::unique_ptr<MapView> map_;
    bool ready_ = false;
    std::optional<QString> lastFocusId_;
};

} // namespace vantrel::driver
