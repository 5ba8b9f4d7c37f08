#pragma once

#include "core/network/query_params.h"
#include "features/orders/domain/order_model.h"

#include <QDateTime>

#include <array>

namespace vantrel::order_history {

enum class HistoryPaymentFilter { cash, card, cashCard };

/// The text sent as "paymentType".
QString queryValue(HistoryPaymentFilter payment);

/// What the history's filter bar has chosen.
struct OrdersHistoryFilters {
    std::optional<QDate> from;
    std::optional<QDate> to;
    /// Nothing means every payment type.
    std::optional<HistoryPaymentFilter> payment;
    QStringList branchIds;
    /// With no branch chosen, do not fall back to the current branch.
    bool allBranches = false;

    OrdersHistoryFilters withBranchDefault(bool all) const;
    OrdersHistoryFilters withPayment(std::optional<HistoryPaymentFilter> chosen) const;
    OrdersHistoryFilters withDateRange(std::optional<QDate> first, std::optional<QDate> last) const;
    OrdersHistoryFilters withBranches(QStringList ids) const;

    /// Whether a start date, a payment type or a branch is chosen.
    bool narrows() const;
    QueryParams toQuery(const std::optional<QString>& currentBranchId) const;

    /// Day, month and year as the back office takes them: "05/03/2026".
    static QString apiDate(QDate date);

    bool operator==(const OrdersHistoryFilters&) const = default;
};

/// What the search box asks the server for.
struct OrdersSearch {
    /// "orderId", "customerPhone" or "customerName".
    QString key;
    /// Not yet escaped.
    QString value;
    /// As typed.
    QString input;

    /// Nothing while the text is too short to search for.
    static std::optional<OrdersSearch> parse(const QString& text);

    bool operator==(const OrdersSearch&) const = default;
};

inline constexpr std::array historyPageSizes{10, 20, 50};

/// The history list and how it was asked for.
struct OrdersHistory {
    /// The page shown, or the cached orders shown in its place.
    QList<orders::OrderModel> orders;
    bool isLoading = false;
    /// The user's sentence for the last failed fetch.
    std::optional<QString> error;
    std::optional<QDateTime> lastUpdated;
    int page = 1;
    int totalPages = 1;
    int totalItems = 0;
    std::optional<QString> statusFilter;
    OrdersHistoryFilters historyFilters;
    int pageSize = historyPageSizes.front();
    std::optional<OrdersSearch> search;
    QList<orders::OrderModel> unpaidOrders;

    int unpaidCount() const;

    bool operator==(const OrdersHistory&) const = default;
};

} // namespace vantrel::order_history
