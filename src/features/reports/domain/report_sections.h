#pragma once

#include "runtime/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantrel::reports {

/// One delivery platform's line of the financial report.
struct DeliveryAppSales {
    QString app;
    std::optional<QString> name; ///< Only a name that is not blank.
    int orders = 0;
    std::optional<double> subtotal;
    std::optional<double> taxes;
    double total = 0;

    bool operator==(const DeliveryAppSales&) const = default;
};

struct ReportTotalsModel {
    double menuOnlineTotal = 0;
    double menuCashTotal = 0;
    double menuNetworkTotal = 0;
    double cashierOnlineTotal = 0;
    double cashierCashTotal = 0;
    double cashierTotal = 0;
    double returnedTotal = 0;
    double onlineTotal = 0;
    double cashTotal = 0;
    double costs = 0;
    double couponDiscount = 0;
    double taxesAmount = 0;
    double onlinePaymentFees = 0;
    double gross = 0;
    double netProfit = 0;
    /// Absent when the answer lacks the key; 0 when its value is unreadable.
    std::optional<double> cashierDeliveryAppsTotal;
    QList<DeliveryAppSales> cashierDeliveryApps;

    static ReportTotalsModel fromJson(const Json& section);
    bool operator==(const ReportTotalsModel&) const = default;
};

struct CostRow {
    QString nameAR;
    QString nameEN;
    double price = 0;
    double productCost = 0;

    bool operator==(const CostRow&) const = default;
};

struct CostsReportModel {
    QList<CostRow> analytics;

    static CostsReportModel fromJson(const Json& section);
    bool operator==(const CostsReportModel&) const = default;
};

/// One point of the sales series, labelled as the server labels it.
struct SalesPoint {
    QString key;
    double menuSales = 0;
    double cashierSales = 0;

    bool operator==(const SalesPoint&) const = default;
};

struct TotalSalesReportModel {
    double menuSales = 0;
    double cashierSales = 0;
    QList<SalesPoint> analytics;

    static TotalSalesReportModel fromJson(const Json& section);
    bool operator==(const TotalSalesReportModel&) const = default;
};

/// A product's or a category's sales.
struct SalesRow {
    QString id;
    QString nameAR;
    QString nameEN;
    int soldQuantity = 0;
    double totalSales = 0;

    bool operator==(const SalesRow&) const = default;
};
using ProductSalesRow = SalesRow;
using CategorySalesRow = SalesRow;

struct ProductsSalesReportModel {
    QList<ProductSalesRow> productsAnalytics;
    QList<CategorySalesRow> categoriesAnalytics;

    static ProductsSalesReportModel fromJson(const Json& section);
    bool operator==(const ProductsSalesReportModel&) const = default;
};

struct BranchQuantity {
    QString nameAR;
    QString nameEN;
    double quantity = 0;

    bool operator==(const BranchQuantity&) const = default;
};

struct StorageItemRow {
    QString id;
    QString nameAR;
    QString nameEN;
    QString unitLabelAR;
    QString unitLabelEN; ///< The unit's "name" when it has no English label.
    QList<BranchQuantity> branchesQuantity;

    double totalQuantity() const;
    bool operator==(const StorageItemRow&) const = default;
};

struct StorageQuantitiesReportModel {
    QList<StorageItemRow> data;

    static StorageQuantitiesReportModel fromJson(const Json& section);
    bool operator==(const StorageQuantitiesReportModel&) const = default;
};

struct BranchSalesRow {
    QString id;
    QString nameAR;
    QString nameEN;
    double sales = 0;
    int count = 0;

    bool operator==(const BranchSalesRow&) const = default;
};

struct BranchesSalesReportModel {
    QList<BranchSalesRow> data;

    static BranchesSalesReportModel fromJson(const Json& section);
    bool operator==(const BranchesSalesReportModel&) const = default;
};

/// A report answer, read leniently: what is missing or malformed reads as zero, empty or absent.
struct ReportsBulkModel {
    std::optional<ReportTotalsModel> totals;
    std::optional<CostsReportModel> costs;
    std::optional<TotalSalesReportModel> totalSales;
    std::optional<ProductsSalesReportModel> productsSales;
    std::optional<StorageQuantitiesReportModel> storageQuantities;
    std::optional<BranchesSalesReportModel> branchesSales;
    /// The data keys under which the answer held an object or a list.
    QStringList presentKeys;

    /// Sections by data key.
    static ReportsBulkModel fromJson(const Json& sections);
    /// One report's answer, read under its data key.
    static ReportsBulkModel single(const QString& dataKey, const Json& answer);

    bool has(const QString& dataKey) const { return presentKeys.contains(dataKey); }
    bool operator==(const ReportsBulkModel&) const = default;
};

/// The outcome of loading one report: the answer, or the user's sentence for why there is none.
struct ReportsSnapshot {
    std::optional<ReportsBulkModel> bulk;
    std::optional<QString> error;

    bool operator==(const ReportsSnapshot&) const = default;
};

/// Percentages from 0 to 100 that add up to 100.
struct PaymentShares {
    double online = 0;
    double cash = 0;
    double apps = 0;

    bool operator==(const PaymentShares&) const = default;
};

/// What the financial view derives from its section.
struct FinancialSummary {
    ReportTotalsModel totals;

    static FinancialSummary from(ReportTotalsModel totals) { return {std::move(totals)}; }

    /// Nothing when no payment method took more than 0.
    std::optional<PaymentShares> paymentShares() const;
    /// Gross, returns and costs are all exactly 0.
    bool isEmpty() const;

    bool operator==(const FinancialSummary&) const = default;
};

/// Adds amounts in whole hundredths, halves away from zero, so that 1.004 + 1.004 is 2.00.
double sumInHundredths(const QList<double>& amounts);

} // namespace vantrel::reports
