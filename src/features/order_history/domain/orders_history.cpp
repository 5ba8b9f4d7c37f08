/*
 * Turns the history's filters and search text into what the server is asked, and counts the open
 * unpaid orders. The `with...` methods return changed copies and leave the original alone; toQuery
 * then writes out the parts that are set, with the current branch as a fallback.
 * OrdersSearch::parse picks an order number, phone or name search from the shape of the text.
 */
#include "features/order_history/domain/orders_history.h"

#include "core/config/api_constants.h"
#include "core/utils/payment_type.h"
#include "core/utils/text.h"

#include <QRegularExpression>

namespace vantrel::order_history {
namespace {

constexpr qsizetype shortestPhone = 5;
constexpr qsizetype shortestSearch = 3;
constexpr qsizetype nationalDigits = 9;

// Keeps the last digit, so "000" becomes "0" and not an empty text.
QString withoutLeadingZeros(QString digits)
{
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    return digits;
}

/// The server searches within the stored number, so these digits find it however it was written.
QString nationalPart(QString digits)
{
    // "00966501234567", "966501234567" and "0501234567" come out as "501234567". A nine-digit
    // number that starts with 966 keeps its digits.
    if (digits.startsWith("00966"))
        digits.remove(0, 5);
    else if (digits.startsWith("966") && digits.size() > nationalDigits)
        digits.remove(0, 3);
    return digits.startsWith('0') ? digits.mid(1) : digits;
}

} // namespace

QString queryValue(HistoryPaymentFilter payment)
{
    if (payment == HistoryPaymentFilter::cash)
        return apiCode(PaymentType::cash);
    return apiCode(payment == HistoryPaymentFilter::card ? PaymentType::card : PaymentType::cashCard);
}

OrdersHistoryFilters OrdersHistoryFilters::withBranchDefault(bool all) const
{
    // Positional, so the values have to follow the field order; the empty braces clear the chosen
    // branches.
    return {from, to, payment, {}, all};
}

OrdersHistoryFilters OrdersHistoryFilters::withPayment(std::optional<HistoryPaymentFilter> chosen) const
{
    return {from, to, chosen, branchIds, allBranches};
}

OrdersHistoryFilters OrdersHistoryFilters::withDateRange(std::optional<QDate> first, std::optional<QDate> last) const
{
    return {first, last, payment, branchIds, allBranches};
}

OrdersHistoryFilters OrdersHistoryFilters::withBranches(QStringList ids) const
{
    return {from, to, payment, std::move(ids), allBranches};
}

bool OrdersHistoryFilters::narrows() const
{
    return from || payment || !branchIds.isEmpty();
}

QueryParams OrdersHistoryFilters::toQuery(const std::optional<QString>& currentBranchId) const
{
    QueryParams query;
    if (from)
        query.append({"startTime", apiDate(*from)});
    if (to)
        query.append({"endTime", apiDate(*to)});
    if (payment)
        query.append({"paymentType", queryValue(*payment)});

    QStringList branches = branchIds;
    if (branches.isEmpty() && !allBranches && currentBranchId && !currentBranchId->isEmpty())
        branches.append(*currentBranchId);
    // Escapes after the fallback, so that the current branch's id is escaped too.
    std::ranges::transform(branches, branches.begin(), queryComponent);
    if (!branches.isEmpty())
        query.append({branches.size() == 1 ? "branch" : "branches[]", branches});
    return query;
}

QString OrdersHistoryFilters::apiDate(QDate date)
{
    return date.toString("dd/MM/") + QString::number(date.year());
}

std::optional<OrdersSearch> OrdersSearch::parse(const QString& text)
{
    static const QRegularExpression punctuation{"[ ()#+-]"};
    static const QRegularExpression onlyDigits{"^[0-9]+$"};
    const QString typed = toAsciiDigits(text).simplified();
    const QString digits = QString{typed}.remove(punctuation);
    const bool isNumber = onlyDigits.match(digits).hasMatch();

    // "#0042" asks for order 42; a leading plus makes even a short number a phone search, and five
    // digits or more do the same.
    if (isNumber && digits.size() < shortestPhone && !typed.startsWith('+'))
        return OrdersSearch{"orderId", withoutLeadingZeros(digits), text};
    const OrdersSearch search = isNumber ? OrdersSearch{"customerPhone", nationalPart(digits), text}
                                         : OrdersSearch{"customerName", typed, text};
    // Measured after the prefix is cut: "05012" leaves "5012" and is sent, while "+12" gives
    // nothing. Order numbers have returned above and may be one digit long.
    return search.value.size() >= shortestSearch ? std::optional{search} : std::nullopt;
}

int OrdersHistory::unpaidCount() const
{
    // Both spellings of cancelled count as ended.
    static const QStringList ended{"returned", "canceled", "cancelled"};
    const auto isOpen = [](const orders::OrderModel& order) { return !order.paid && !ended.contains(order.status); };
    return static_cast<int>(std::ranges::count_if(unpaidOrders, isOpen));
}

} // namespace vantrel::order_history
