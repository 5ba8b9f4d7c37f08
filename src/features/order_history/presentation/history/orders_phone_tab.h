#pragma once

#include "features/order_history/presentation/history/phone_history.h"
#include "runtime/clock.h"
#include "shared/kit/node.h"
#include "shared/kit/view.h"

#include <QPointer>

class QAbstractScrollArea;

namespace vantrel::order_history {

/// The history on phones: one list of every page loaded, grouped by day, that asks for more near its end.
class OrdersListPhoneTab : public View {
public:
    OrdersListPhoneTab();

private:
    Node header();
    Node body();
    Node dayGroup(Prop<DayGroup> group);
    void absorb();
    void loadMore(bool manual);
    void loadIfShort();
    void searchChanged(const QString& text);
    void searchNow(const QString& text);

    PhoneHistory history_;
    Var<QList<orders::OrderModel>> shown_;
    Var<std::optional<int>> loading_;
    Var<QString> search_;
    Timer searchTimer_;
    QPointer<QWidget> scroll_;
};

} // namespace vantrel::order_history
