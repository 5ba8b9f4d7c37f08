#pragma once

#include "features/online_orders/presentation/menu_orders_bloc.h"
#include "shared/ui.h"

namespace vantrel::online_orders {

/// The board of online orders: a tab for each standing, a card for each order.
class MenuOrdersScreen : public View {
public:
    MenuOrdersScreen();
    ~MenuOrdersScreen() override;

private:
    enum class Phase { loading, failed, empty, listed };

    Node topBar();
    Node tabs();
    Node phoneTabs();
    Node selectionBar();
    Phase phase() const;
    Node bodyFor(Phase phase);
    Node card(const Prop<orders::OrderModel>& order);

    void showPage(MenuOrdersTab tab, int page = 1);
    bool mayAct() const;
    bool isBusy(const QString& id) const;
    QList<orders::OrderModel> selection() const;
    void selectAll(bool selected);

    Action accept(QList<orders::OrderModel> orders);
    Action reject(QList<orders::OrderModel> orders);
    Action advance(orders::OrderModel order);
    Action cancel(orders::OrderModel order);
    Action changePayment(QWidget* anchor, orders::OrderModel order);
    void openDetails(const orders::OrderModel& order);
    void tellOutcome(const AnswerOutcome& outcome, const Text& done);

    MenuOrdersBloc& bloc_ = BlocScope::of<MenuOrdersBloc>();
    MenuOrdersRepository& repository_ = BlocScope::of<MenuOrdersRepository>();
    Var<QSet<QString>> selectedIds_;
    /// The orders whose acceptance waits for the check of the cash drawer.
    Var<QSet<QString>> gatedIds_;
    Var<QDateTime> now_{now()};
    Timer ageTimer_;
};

/// Opens an order's details over a screen. They belong to the history, so the program hands them over at start.
void setOrderDetailsOpener(std::function<void(QWidget*, orders::OrderModel)> open);

} // namespace vantrel::online_orders
