#pragma once

#include "features/order_history/domain/answered_orders.h"
#include "features/order_history/presentation/history/orders_list_tab.h"
#include "features/order_history/presentation/history/painted_rows.h"
#include "features/order_history/presentation/history/phone_history.h"
#include "runtime/clock.h"
#include "shared/kit/node.h"
#include "shared/kit/view.h"

#include <QPointer>

class QAbstractScrollArea;

namespace vantrel::order_history {

/// A row of the phone's list: a day's header, or one of that day's orders.
struct PhoneItem {
    QDate day;
    int count = 0;
    bool firstDay = false;
    /// The order's place in the orders the items were made from. Not a copy of it: the list holds every order loaded,
    /// and growing a list of copies moved every one of them.
    std::optional<qsizetype> order;
    PhoneRowLook::Place place;

    bool operator==(const PhoneItem&) const = default;
};

/// Adds `orders` from `from` on after the list's items, as day headers and the orders under each. An order of the last
/// day shown joins that day's group, so that a page costs what its own orders cost; a day that comes back after another
/// starts a second group.
void appendPhoneItems(QList<PhoneItem>& items, const QList<orders::OrderModel>& orders, qsizetype from = 0);

/// The history on phones: one list of every page loaded, grouped by day, that asks for more near its end.
class OrdersListPhoneTab : public View {
public:
    OrdersListPhoneTab();

private:
    Node header();
    Node body();
    Node rows();
    void absorb();
    void loadMore(bool manual);
    void loadIfShort();
    struct DescribedOrder {
        QString spoken;
        PhoneRowLook::Place place;
        /// Since the list last read the row.
        bool changed = false;
    };
    /// The order row's spoken line and its place in its day's card.
    DescribedOrder describedOrder(qsizetype index, SpokenOrders& spoken, const AnsweredOrders& answered);
    /// A row, as measuring and painting read it: the list follows the rows through what it reads of each, so that a
    /// page that joins paints its own rows, not every row in sight.
    const PhoneItem& itemAt(qsizetype index) const;
    /// The order of an order row.
    const orders::OrderModel& orderOf(const PhoneItem& item) const { return history_.orders()[*item.order]; }

    /// What the list read of each order row, by its place, kept while the list only grows: a new page then costs the
    /// list its own rows, not every row loaded before it. Read afresh when the list is built again, an answer about an
    /// order comes or goes, or the language or the branch column changes.
    struct DescribedRows {
        QStringList ids;
        QStringList spoken;
        QList<PhoneRowLook::Place> places;
        int answers = -1;
        QString language;
        bool branch = false;
    };

    PhoneHistory history_;
    /// The merge that `items_` shows, and how many orders it had.
    int shownRevision_ = 0;
    qsizetype shownCount_ = 0;
    Var<bool> hasOrders_;
    Var<std::optional<QString>> statusFilter_;
    Var<QList<PhoneItem>> items_;
    Var<std::optional<int>> loading_;
    Var<bool> showsBranch_;
    DescribedRows described_;
    OrdersSearchInput search_;
    QPointer<QWidget> scroll_;
};

} // namespace vantrel::order_history
