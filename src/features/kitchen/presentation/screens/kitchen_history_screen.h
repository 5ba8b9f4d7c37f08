#pragma once

#include "features/kitchen/domain/kitchen_repository.h"
#include "shared/kit/item_list.h"
#include "shared/ui.h"

namespace vantrel::kitchen {

/// "today", "yesterday", else "5 Mar" with the year when it is not this one; empty for no time. Days are counted
/// between calendar dates, so a day of 23 or 25 hours is still one day.
QString historyDayLabel(qint64 time, const QString& language, const QDateTime& now);
/// "12:05 AM", or "12:05 ص" in Arabic, in ASCII digits; empty for no time.
QString historyTimeLabel(qint64 time, const QString& language);

/// The kitchen's handed-over orders, newest first and by day, twenty a page. The list is kept for the next opening
/// while the same user is signed in, and quietly replaced by a fresh first page.
class KitchenHistoryScreen : public View {
public:
    KitchenHistoryScreen();

private:
    struct Row {
        QString key;
        bool header = false;
        /// A header's day: the time of its first order, and how many orders it holds.
        qint64 time = 0;
        int count = 0;
        orders::OrderModel order;

        bool operator==(const Row&) const = default;
    };

    Node body();
    Node historyList();
    Node skeleton();
    ItemList::Row describe(const Row& row) const;
    int heightOf(const Row& row, int width) const;
    void paint(QPainter& painter, const QRectF& area, const Row& row) const;
    QList<Row> rows() const;

    Action load();
    Action refreshSilent();
    Task<> refresh();
    void keep();

    KitchenRepository& repository_ = BlocScope::of<KitchenRepository>();
    Var<QList<orders::OrderModel>> orders_;
    /// The day headers and the orders, as the list shows them.
    Var<QList<Row>> rows_;
    int page_ = 1;
    Var<bool> hasMore_{true};
    Var<bool> loading_{false};
    Var<bool> failed_{false};
    /// Counts the starts afresh: a page asked for before the latest one is dropped.
    int generation_ = 0;
    /// A silent refresh is on its way; a load asked for meanwhile waits for it, so the pages stay in order.
    bool refreshing_ = false;
    bool loadAfterRefresh_ = false;
};

} // namespace vantrel::kitchen
