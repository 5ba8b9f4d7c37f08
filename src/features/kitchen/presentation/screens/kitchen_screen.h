#pragma once

#include "features/kitchen/presentation/kitchen_bloc.h"
#include "features/kitchen/presentation/widgets/kitchen_lanes.h"
#include "shared/ui.h"

namespace vantrel {
class AppSettingsRepository;
}

namespace vantrel::kitchen {

class KitchenAutoPrinter;

/// The kitchen board: the open orders in three lanes, moved on with one tap. While it is open the board polls and
/// listens, the ready orders are cleared after the set delay, the alarm follows the new ones and, for a chef,
/// tickets print on arrival.
class KitchenScreen : public View {
public:
    KitchenScreen();
    ~KitchenScreen() override;

    /// The filter of the settings: "dinein" keeps the tables' and every till's orders, "online" the online ones.
    static QList<orders::OrderModel> applyTypeFilter(const QList<orders::OrderModel>& orders, const QString& filter);

private:
    Node appBar();
    Node tabs();
    Node phoneTabs();
    Node desktopTabs();
    Node menuButton();
    Node body();
    BoardInputs inputs();
    /// Each lane of the board through the filter, newest first.
    static std::array<QList<orders::OrderModel>, 3> lanesOf(const QList<orders::OrderModel>& board,
                                                            const QString& filter);
    bool isColumns() const;

    void follow(const KitchenState& state);
    Action bump(orders::OrderModel order);
    Action openMenu(QWidget* anchor);
    Action onMenu(QString value);
    void openHistory();
    void refresh();

    KitchenBloc& bloc_ = BlocScope::of<KitchenBloc>();
    KitchenRepository& repository_ = BlocScope::of<KitchenRepository>();
    KitchenAutoPrinter& printer_ = BlocScope::of<KitchenAutoPrinter>();
    AppSettingsRepository& settings_ = BlocScope::of<AppSettingsRepository>();
    bool chef_ = true;
    /// The board as it changes, without the state holder's ticks.
    Var<QList<orders::OrderModel>> board_;
    Var<bool> loading_{false};
    Var<BoardFeedStatus> feedStatus_{BoardFeedStatus::Live};
    Var<QHash<QString, int>> boardNumbers_;
    /// One for each lane: a card that moves on redraws the two lanes it leaves and joins, not the third.
    std::array<Var<QList<orders::OrderModel>>, 3> lanes_;
    Var<int> tab_{0};
    std::shared_ptr<KitchenCardStore> cards_ = makeKitchenCardStore();
    Var<qint64> clock_{nowSeconds()};
    Timer clockTimer_;
    Subscription watch_;
};

} // namespace vantrel::kitchen
