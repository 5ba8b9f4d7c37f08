#pragma once

#include "features/driver/presentation/driver_bloc.h"
#include "shared/ui.h"

#include <QSet>

namespace vantrel::driver {

/// The page of "/driver". A driver gets a phone shell of four tabs: the board, the map, past deliveries and the
/// profile. Anyone else gets one board of every delivery order, wider and with more in its bar.
class DriverOrdersScreen : public View {
public:
    DriverOrdersScreen();
    ~DriverOrdersScreen() override;

    /// Placeholders for the board before its first fetch.
    static QList<DriverOrder> skeletonOrders(int count);
    /// The first board order out for delivery that has coordinates.
    static std::optional<DriverOrder> activeDelivery(const QList<DriverOrder>& board);

private:
    enum class Phase { skeleton, empty, listed };

    Node driverShell();
    Node navigationBar();
    Node boardPage();
    Node appBar();
    Node statusChips();
    Node boardBody(Phase phase);
    Phase phase() const;

    void selectTab(int tab);
    void openMap(std::optional<DriverOrder> focus);
    void openHistory();
    void switchLanguage();
    Action openMenu(QWidget* anchor, bool withAll);
    Action startDelivering(DriverOrder order);
    Action markDelivered(DriverOrder order);
    Action explain(LocationStatus status);

    DriverBloc& bloc_ = BlocScope::of<DriverBloc>();
    DriverRepository& repository_ = BlocScope::of<DriverRepository>();
    const bool isDriverView_;
    Var<QDateTime> now_{now()};
    Timer clock_;
    Var<int> tab_{0};
    /// The shell's pages and the bar's buttons that show them, by tab.
    std::array<QWidget*, 4> pages_{};
    std::array<QWidget*, 4> tabButtons_{};
    Var<std::optional<DriverOrder>> focus_;
    /// Orders whose start of delivery is being handled: a second tap waits for the first.
    QSet<QString> busy_;
};

} // namespace vantrel::driver
