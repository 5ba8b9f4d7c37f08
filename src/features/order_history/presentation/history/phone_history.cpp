/*
 * Accumulates the pages of an order query into one growing list and words the dates of its days.
 * Each state passed to absorb either replaces the list, extends it or refreshes rows in place, and
 * nextPage then tells which page to request. The two share a pending page number, which blocks
 * further requests until absorb sees a state that is not loading.
 */
#include "features/order_history/presentation/history/phone_history.h"

#include <QLocale>
#include <QSet>

namespace vantrel::order_history {

// With no filter or search set, the key is "-|||||one|".
QString PhoneHistory::queryKeyOf(const OrdersState& state)
{
    const OrdersHistoryFilters& f = state.historyFilters;
    const auto date = [](const std::optional<QDate>& day) { return day ? day->toString(Qt::ISODate) : QString{}; };
    const QString payment = f.payment ? queryValue(*f.payment) : QString{};
    const QString search = state.search ? state.search->key + "=" + state.search->value : QString{};
    return QStringList{state.statusFilter.value_or("-"), date(f.from), date(f.to), payment, f.branchIds.join(','),
                       f.allBranches ? "all" : "one",    search}
        .join('|');
}

void PhoneHistory::absorb(const OrdersState& state)
{
    if (!state.isLoading)
        loading_.reset();
    const QString key = queryKeyOf(state);
    kept_ = 0;
    // Page 1 replaces the list even under an unchanged key, so orders that left the result
    // disappear here; the in-place refresh below removes none.
    if (key != queryKey_ || state.page <= 1 || shown_.isEmpty()) {
        queryKey_ = key;
        if (shown_ != state.orders)
            ++revision_;
        shown_ = state.orders;
        loadedPage_ = state.page;
        seen_.clear();
        for (const orders::OrderModel& order : shown_)
            seen_.insert(order.id);
        return;
    }
    if (state.isLoading) {
        kept_ = shown_.size();
        return;
    }
    if (state.page > loadedPage_) {
        kept_ = shown_.size();
        for (const orders::OrderModel& order : state.orders) {
            // Pages can overlap when orders shift between requests: 20 rows plus a page of 20 with
            // one already seen gives 39, with kept_ at 20.
            if (!seen_.contains(order.id)) {
                seen_.insert(order.id);
                shown_.append(order);
            }
        }
        if (shown_.size() > kept_)
            ++revision_;
        loadedPage_ = state.page;
        return;
    }
    // The pointers refer into state.orders, so they hold only during this call.
    QHash<QString, const orders::OrderModel*> fresh;
    for (const orders::OrderModel& order : state.orders)
        fresh.insert(order.id, &order);
    for (qsizetype at = 0; at < shown_.size(); ++at) {
        const auto found = fresh.constFind(shown_.at(at).id);
        if (found != fresh.constEnd() && shown_.at(at) != **found) {
            shown_[at] = **found;
            ++revision_;
        }
    }
}

std::optional<int> PhoneHistory::nextPage(const OrdersState& state, bool manual)
{
    // A manual request gets past an error, but not past a pending load or the last page.
    if (loading_ || state.isLoading || loadedPage_ >= state.totalPages || (!manual && state.error))
        return std::nullopt;
    loading_ = loadedPage_ + 1;
    return loading_;
}

std::optional<QString> dayLabelKey(QDate day, const QDateTime& now)
{
    // Positive for past days; tomorrow gives -1 and so no label.
    const qint64 distance = day.daysTo(now.toLocalTime().date());
    if (distance == 0)
        return QString{"today"};
    if (distance == 1)
        return QString{"yesterday"};
    return std::nullopt;
}

QString dayMonth(QDate day, const QDateTime& now, const QString& languageCode)
{
    const QString month = QLocale{languageCode}.standaloneMonthName(day.month());
    if (month.isEmpty())
        return day.toString("dd/MM/yyyy");
    QString text = QString::number(day.day()) + " " + month;
    // The year appears only when it differs from the current local one: "14 March" against "14
    // March 2023".
    if (day.year() != now.toLocalTime().date().year())
        text += " " + QString::number(day.year());
    return text;
}

} // namespace vantrel::order_history
