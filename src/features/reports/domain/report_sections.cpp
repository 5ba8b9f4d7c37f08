/*
 * Reads the server's report answers into typed models and derives the figures of the financial
 * view. ReportsBulkModel::fromJson looks up the sections by data key, and read() hands each one
 * found to its model's fromJson, which uses the small helpers at the top for text, money, counts
 * and rows. single() takes the same path for the answer of one report. Reading is lenient at the
 * level of fields and rows, so one bad value does not cost the rest of the section.
 */
#include "features/reports/domain/report_sections.h"

#include "core/utils/delivery_apps.h"
#include "core/utils/json_number.h"

#include <cmath>

namespace vantrel::reports {
namespace {

using json::at;

QString stringOf(const Json& value)
{
    return json::textOf(value).value_or(QString{});
}

QString stringAt(const Json& object, std::string_view key)
{
    return stringOf(at(object, key));
}

double moneyAt(const Json& object, std::string_view key)
{
    return JsonNumber::moneyOrZero(at(object, key));
}

int countAt(const Json& object, std::string_view key)
{
    return static_cast<int>(JsonNumber::countOrZero(at(object, key)));
}

/// The object elements of a list, each read; anything else gives none.
template <typename Read>
auto rowsOf(const Json& object, std::string_view key, Read read)
{
    // The row type follows from what read returns: a lambda that returns CostRow gives a
    // QList<CostRow>.
    QList<std::invoke_result_t<Read, const Json&>> rows;
    for (const Json& element : json::elements(at(object, key))) {
        if (element.is_object())
            rows.append(read(element));
    }
    return rows;
}

// Drops the element when it has no "app" text or names an app that DeliveryApps does not know; the
// caller then skips it and goes on with the next.
std::optional<DeliveryAppSales> deliveryAppOf(const Json& element)
{
    const std::optional<QString> app = json::as<QString>(at(element, "app"));
    if (!element.is_object() || !app || !DeliveryApps::isApp(*app))
        return std::nullopt;
    DeliveryAppSales sales{.app = *app};
    if (const auto name = json::as<QString>(at(element, "name")); name && !name->trimmed().isEmpty())
        sales.name = name;
    // Only a number counts: "12" as text is not read as 12 orders.
    const Json& orders = at(element, "orders");
    sales.orders = orders.is_number() ? static_cast<int>(JsonNumber::countOrZero(orders)) : 0;
    // Subtotal and taxes stay optional, so a view can tell an unknown amount from 0, whereas the
    // total falls back to 0.
    sales.subtotal = JsonNumber::money(at(element, "subtotal"));
    sales.taxes = JsonNumber::money(at(element, "taxes"));
    sales.total = moneyAt(element, "total");
    return sales;
}

SalesRow salesRowOf(const Json& row)
{
    // Filled by position, so the order must follow the members of SalesRow. Swapping the two names
    // would still compile and would mix up the languages.
    return {stringAt(row, "_id"), stringAt(row, "nameAR"), stringAt(row, "nameEN"), countAt(row, "soldQuantity"),
            moneyAt(row, "totalSales")};
}

StorageItemRow storageRowOf(const Json& row)
{
    StorageItemRow item{
        .id = stringAt(row, "_id"), .nameAR = stringAt(row, "nameAR"), .nameEN = stringAt(row, "nameEN")};
    if (const Json& unit = at(row, "unitData"); unit.is_object()) {
        item.unitLabelAR = stringAt(unit, "labelAR");
        const Json& english = at(unit, "labelEN");
        // The fallback to "name" depends on the label being null, not on its text being empty.
        item.unitLabelEN = stringOf(english.is_null() ? at(unit, "name") : english);
    }
    item.branchesQuantity = rowsOf(row, "branchesQuantity", [](const Json& branch) {
        return BranchQuantity{stringAt(branch, "nameAR"), stringAt(branch, "nameEN"), moneyAt(branch, "quantity")};
    });
    return item;
}

// Where a section is found in the answer, and the key its list is filed under when the section
// arrives as a bare list.
struct SectionKeys {
    const char* dataKey;
    const char* listKey;
};

/// An object is the section; a list stands for the section's one list.
std::optional<Json> sectionOf(const Json& sections, SectionKeys keys)
{
    const Json& value = at(sections, keys.dataKey);
    if (value.is_object())
        return value;
    // For costs, "costsData": [a, b] is read as if it were "costsData": {"analytics": [a, b]}, so
    // the models need to know just the object form. Other values, such as null or a number, leave
    // the section absent.
    if (value.is_array())
        return Json{{keys.listKey, value}};
    return std::nullopt;
}

template <typename Model>
std::optional<Model> read(const Json& sections, SectionKeys keys, QStringList& present)
{
    const std::optional<Json> section = sectionOf(sections, keys);
    if (!section)
        return std::nullopt;
    // Noted even when the section turns out to hold no rows, so has() can tell an empty report
    // from one that was not in the answer.
    present.append(keys.dataKey);
    return Model::fromJson(*section);
}

} // namespace

ReportTotalsModel ReportTotalsModel::fromJson(const Json& section)
{
    ReportTotalsModel totals{
        .menuOnlineTotal = moneyAt(section, "menuOnlineTotal"),
        .menuCashTotal = moneyAt(section, "menuCashTotal"),
        .menuNetworkTotal = moneyAt(section, "menuNetworkTotal"),
        .cashierOnlineTotal = moneyAt(section, "cashierOnlineTotal"),
        .cashierCashTotal = moneyAt(section, "cashierCashTotal"),
        .cashierTotal = moneyAt(section, "cashierTotal"),
        .returnedTotal = moneyAt(section, "returnedTotal"),
        .onlineTotal = moneyAt(section, "onlineTotal"),
        .cashTotal = moneyAt(section, "cashTotal"),
        .costs = moneyAt(section, "costs"),
        .couponDiscount = moneyAt(section, "couponDiscount"),
        .taxesAmount = moneyAt(section, "taxesAmount"),
        .onlinePaymentFees = moneyAt(section, "onlinePaymentFees"),
        .gross = moneyAt(section, "gross"),
        .netProfit = moneyAt(section, "netProfit"),
    };
    // Asks for the key itself, since moneyAt gives 0 both for a missing key and for an unreadable
    // value.
    if (section.is_object() && section.contains("cashierDeliveryAppsTotal"))
        totals.cashierDeliveryAppsTotal = moneyAt(section, "cashierDeliveryAppsTotal");
    for (const Json& element : json::elements(at(section, "cashierDeliveryApps"))) {
        if (auto sales = deliveryAppOf(element))
            totals.cashierDeliveryApps.append(*std::move(sales));
    }
    return totals;
}

CostsReportModel CostsReportModel::fromJson(const Json& section)
{
    return {rowsOf(section, "analytics", [](const Json& row) {
        return CostRow{stringAt(row, "nameAR"), stringAt(row, "nameEN"), moneyAt(row, "price"),
                       moneyAt(row, "productCost")};
    })};
}

TotalSalesReportModel TotalSalesReportModel::fromJson(const Json& section)
{
    return {moneyAt(section, "menuSales"), moneyAt(section, "cashierSales"),
            rowsOf(section, "analytics", [](const Json& point) {
                return SalesPoint{stringAt(point, "key"), moneyAt(point, "menuSales"), moneyAt(point, "cashierSales")};
            })};
}

ProductsSalesReportModel ProductsSalesReportModel::fromJson(const Json& section)
{
    return {rowsOf(section, "productsAnalytics", salesRowOf), rowsOf(section, "categoriesAnalytics", salesRowOf)};
}

double StorageItemRow::totalQuantity() const
{
    // A plain sum without rounding; an item with no branches gives 0.
    double total = 0;
    for (const BranchQuantity& branch : branchesQuantity)
        total += branch.quantity;
    return total;
}

StorageQuantitiesReportModel StorageQuantitiesReportModel::fromJson(const Json& section)
{
    return {rowsOf(section, "data", storageRowOf)};
}

BranchesSalesReportModel BranchesSalesReportModel::fromJson(const Json& section)
{
    return {rowsOf(section, "data", [](const Json& row) {
        return BranchSalesRow{stringAt(row, "_id"), stringAt(row, "nameAR"), stringAt(row, "nameEN"),
                              moneyAt(row, "sales"), countAt(row, "count")};
    })};
}

ReportsBulkModel ReportsBulkModel::fromJson(const Json& sections)
{
    // The first key of each pair below equals a dataKey in the report catalog. If one changes
    // without the other, has() no longer finds that report's section.
    ReportsBulkModel bulk;
    bulk.totals = read<ReportTotalsModel>(sections, {"totalsData", "data"}, bulk.presentKeys);
    bulk.costs = read<CostsReportModel>(sections, {"costsData", "analytics"}, bulk.presentKeys);
    bulk.totalSales = read<TotalSalesReportModel>(sections, {"totalSalesData", "data"}, bulk.presentKeys);
    // A bare list stands for the products here, so the categories then come out empty.
    bulk.productsSales =
        read<ProductsSalesReportModel>(sections, {"productsSalesData", "productsAnalytics"}, bulk.presentKeys);
    bulk.storageQuantities =
        read<StorageQuantitiesReportModel>(sections, {"storageQuantitiesData", "data"}, bulk.presentKeys);
    bulk.branchesSales = read<BranchesSalesReportModel>(sections, {"branchesSalesData", "data"}, bulk.presentKeys);
    return bulk;
}

ReportsBulkModel ReportsBulkModel::single(const QString& dataKey, const Json& answer)
{
    // Wraps the answer under its key to reuse fromJson; the other sections stay absent.
    return fromJson(Json{{dataKey.toStdString(), answer}});
}

std::optional<PaymentShares> FinancialSummary::paymentShares() const
{
    // A negative total counts as 0, or the shares could leave the range from 0 to 100. With online
    // -20, cash 50 and no apps total the shares are 0, 100 and 0.
    const double online = std::max(totals.onlineTotal, 0.0);
    const double cash = std::max(totals.cashTotal, 0.0);
    const double apps = std::max(totals.cashierDeliveryAppsTotal.value_or(0), 0.0);
    const double sum = online + cash + apps;
    // Avoids a division by zero. Written as a negation so that a sum that is not a number also
    // gives nothing, which sum <= 0 would let through.
    if (!(sum > 0))
        return std::nullopt;
    return PaymentShares{online / sum * 100, cash / sum * 100, apps / sum * 100};
}

bool FinancialSummary::isEmpty() const
{
    return totals.gross == 0 && totals.returnedTotal == 0 && totals.costs == 0;
}

double sumInHundredths(const QList<double>& amounts)
{
    // Beyond 2^53 hundredths there are no whole ones to count, and beyond 2^63 none fits: such sums are plain.
    constexpr double exactHundredths = 9007199254740992.0;
    qint64 hundredths = 0;
    double plain = 0;
    bool counted = true;
    for (const double amount : amounts) {
        // The plain sum runs along from the start, so it is complete whenever counting has to be
        // given up.
        plain += amount;
        const double scaled = amount * 100;
        // The order matters: the size test comes before llround, whose result is unspecified when
        // it does not fit. Once an amount fails, counted stays false and the later ones are no
        // longer rounded. Amounts that are not numbers fail the size test too. For example, 0.1
        // and 0.2 count as 10 and 20 and give 30 / 100, without the stray last digits of a plain
        // sum.
        counted = counted && std::abs(scaled) < exactHundredths &&
                  !__builtin_add_overflow(hundredths, std::llround(scaled), &hundredths);
    }
    return counted ? static_cast<double>(hundredths) / 100 : plain;
}

} // namespace vantrel::reports
