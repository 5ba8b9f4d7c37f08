/*
 * Shows an order's bill in a sheet, from the server's invoice when that is usable and otherwise
 * from the order itself. `InvoiceContent` fetches the invoice on creation and shows the order's
 * own figures meanwhile. Both sources become `InvoiceFigures`, so `body` draws either without
 * knowing which. The raw invoice is kept, and the figures are worked out again when the phase or
 * the language changes.
 */
#include "features/driver/presentation/driver_invoice_sheet.h"

#include "core/utils/currency.h"
#include "core/utils/text.h"
#include "features/driver/domain/driver_repository.h"
#include "features/driver/presentation/loading_shine.h"
#include "shared/ui.h"

namespace vantrel::driver {
namespace {

/// A number as it is, a text that reads as one, else 0.
double lenientAmount(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return tryParseNumber(QString::fromStdString(value.get<std::string>())).value_or(0);
    return 0;
}

QString trimmedText(const Json& value)
{
    return json::textOf(value).value_or(QString{}).trimmed();
}

QString lineName(const Json& item, const QString& languageCode)
{
    const bool arabic = languageCode == "ar";
    // Arabic tries nameAR, nameEN, name; any other language tries nameEN, nameAR, name. A blank
    // name counts as missing, so a nameEN of spaces moves on to the next key. When none is left,
    // the line keeps its amount under an empty name.
    for (const char* key : {arabic ? "nameAR" : "nameEN", arabic ? "nameEN" : "nameAR", "name"}) {
        if (const QString name = trimmedText(json::at(item, key)); !name.isEmpty())
            return name;
    }
    return {};
}

Node totalsLine(const Text& label, double amount, bool grand, const QString& name)
{
    return Row{Label{label,
                     {.size = grand ? 17_sp : 14_sp,
                      .weight = grand ? 700 : 400,
                      .color = grand ? AppColors::titleColor : AppColors::secondaryText}}
                   .expanded(),
               Label{money(amount), {.size = grand ? 18_sp : 14_sp, .weight = grand ? 800 : 600, .maxLines = 1}}}
        .spacing(8)
        .named(name);
}

Node body(const InvoiceFigures& figures)
{
    Column lines;
    for (const InvoiceLine& line : figures.lines) {
        lines.add(Row{Label{line.name + " ×" + line.quantity, {.weight = 500}}.expanded(),
                      Label{money(line.amount), {.weight = 600, .maxLines = 1}}}
                      .spacing(8));
    }
    const auto small = [](const QString& text, const QString& name) {
        return Label{text, {.size = 12_sp, .color = AppColors::secondaryText}}.named(name);
    };
    // An absent optional puts an empty `Node` in its place, so a missing invoice id, tax, fee or
    // tax number adds no text.
    return Column{
        figures.invoiceId ? small(*figures.invoiceId, "invoiceId") : Node{},
        lines.spacing(8).named("lines"),
        Divider{},
        totalsLine(tr("subtotal"), figures.subtotal, false, "subtotal"),
        figures.tax ? totalsLine(tr("tax"), *figures.tax, false, "tax") : Node{},
        figures.deliveryFee ? totalsLine(tr("deliveryFee"), *figures.deliveryFee, false, "deliveryFee") : Node{},
        Divider{},
        totalsLine(tr("total"), figures.total, true, "grandTotal"),
        figures.taxNumber ? small(tr("taxNumber")() + ": " + *figures.taxNumber, "taxNumber") : Node{},
    }
        .spacing(10);
}

class InvoiceContent : public View {
public:
    explicit InvoiceContent(DriverOrder order) : order_(std::move(order))
    {
        load();
        const Text title = tr("orderDetails")() + " #" + order_.number();
        Column{
            Label{title, {.size = 18_sp, .weight = 700, .maxLines = 1}}.padding({20, 4, 20, 12}),
            bill(title),
        }
            .attachTo(this);
    }

private:
    enum class Phase { loading, loaded, failed };

    /// The bill has no control: the keys scroll it, and a reader reads it as a document named as the sheet.
    Node bill(const Text& title)
    {
        // The key pairs phase with language, so a change in either builds the body again.
        const Node scroll = Scroll{Keyed{[this] { return std::tuple{phase_(), languageCode()}; },
                                         [this](const auto&) { return bodyNow(); }}
                                       .padding({20, 0, 20, 24})}
                                .expanded()
                                .named("invoiceScroll")
                                .focusedFirst();
        QWidget* area = scroll.widget();
        area->setFocusPolicy(Qt::StrongFocus);
        accessibility::setRole(area, QAccessible::Document);
        bind(area, [area, title] { area->setAccessibleName(title()); });
        return scroll;
    }

    // A loaded invoice is drawn from its own figures. While loading, the order's figures stand in,
    // dimmed under the shine; after a failure they stand in plainly, without an error message.
    Node bodyNow()
    {
        // The lines' names are worked out for the language shown now, so they follow a switch.
        if (phase_() == Phase::loaded && invoice_) {
            if (const std::optional<InvoiceFigures> figures = invoiceFigures(*invoice_, order_, languageCode()))
                return body(*figures).named("invoiceBody");
        }
        const Node own = body(ownFigures(order_, languageCode())).named("ownBody");
        return phase_() == Phase::loading ? underShine(own.opacity(0.45)) : own;
    }

    Action load()
    {
        try {
            Json invoice = co_await BlocScope::of<DriverRepository>().fetchInvoice(order_);
            // Judged by the same function that later draws it, so `loaded` means it can be drawn.
            // The language affects only the names, not this verdict, so it still holds after a
            // switch.
            const bool usable = invoiceFigures(invoice, order_, languageCode()).has_value();
            if (usable)
                invoice_ = std::move(invoice);
            // Set after `invoice_`, which is a plain member and announces nothing: the change of
            // phase is what makes the body look at it.
            phase_.set(usable ? Phase::loaded : Phase::failed);
        } catch (const std::exception& error) {
            debugPrint("The invoice did not come: " + QString::fromUtf8(error.what()));
            phase_.set(Phase::failed);
        }
    }

    DriverOrder order_;
    std::optional<Json> invoice_;
    Var<Phase> phase_{Phase::loading};
};

} // namespace

// Unlike `lineName`, this takes the name in one language without trying the other, so a missing
// one gives an empty name. Subtotal and total are copied from the order, not added up from the
// lines.
InvoiceFigures ownFigures(const DriverOrder& order, const QString& languageCode)
{
    InvoiceFigures figures{.subtotal = order.subtotal, .total = order.total};
    for (const orders::OrderItemModel& item : order.items) {
        const std::optional<QString>& name = languageCode == "ar" ? item.nameAR : item.nameEN;
        figures.lines.append({name.value_or(QString{}), QString::number(item.quantity), item.total});
    }
    // The flag decides here, so a taxed order with an amount of 0 still gets a tax line; from an
    // invoice, tax appears only above 0.
    if (order.hasTaxes)
        figures.tax = order.taxesAmount;
    if (order.deliveryPrice > 0)
        figures.deliveryFee = order.deliveryPrice;
    return figures;
}

std::optional<InvoiceFigures> invoiceFigures(const Json& invoice, const DriverOrder& order, const QString& languageCode)
{
    const Json& items = json::at(invoice, "items");
    // Null "items" are accepted and give a bill without lines. An invoice that is empty or not an
    // object, or whose "items" are something other than a list, is refused, and the caller falls
    // back to the order.
    if (!invoice.is_object() || invoice.empty() || (!items.is_null() && !items.is_array()))
        return std::nullopt;

    InvoiceFigures figures;
    if (const Json& id = json::at(invoice, "invoiceId"); !id.is_null())
        figures.invoiceId = json::textOf(id);
    for (const Json& item : json::elements(items)) {
        if (!item.is_object())
            continue;
        const Json& quantity = json::at(item, "quantity");
        // An item without a quantity counts as one. The amount is taken as the line's total and is
        // not multiplied by the quantity.
        figures.lines.append({lineName(item, languageCode), quantity.is_null() ? "1" : *json::textOf(quantity),
                              lenientAmount(json::firstOf(item, {"totalPriceWithTaxes", "totalPrice", "total"}))});
    }
    figures.subtotal = lenientAmount(json::at(invoice, "subtotal"));
    if (const double tax = lenientAmount(json::firstOf(invoice, {"taxes", "tax"})); tax > 0)
        figures.tax = tax;
    // The fee comes from the order, not the invoice, and is for display only: the total below is
    // taken as sent, not summed.
    if (order.deliveryPrice > 0)
        figures.deliveryFee = order.deliveryPrice;
    figures.total = lenientAmount(json::at(invoice, "total"));
    if (const Json& number = json::at(invoice, "taxNumber"); !number.is_null())
        figures.taxNumber = json::textOf(number);
    return figures;
}

Task<> DriverInvoiceSheet::show(QWidget* context, DriverOrder order)
{
    // The content gets its own copy of the order, so later changes on the board do not reach an
    // open sheet.
    co_await showSheet(
        context, {.name = "driverInvoiceSheet", .heightShare = 0.62, .minHeightShare = 0.40, .maxHeightShare = 0.92},
        [order](const Closer<>&) { return new InvoiceContent(order); });
}

} // namespace vantrel::driver
