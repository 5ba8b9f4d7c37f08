#pragma once

#include "features/driver/domain/driver_order.h"
#include "runtime/task.h"

class QWidget;

namespace vantrel::driver {

struct InvoiceLine {
    QString name;
    QString quantity;
    double amount = 0;

    bool operator==(const InvoiceLine&) const = default;
};

/// What the sheet shows, from the server's invoice or from the order itself.
struct InvoiceFigures {
    std::optional<QString> invoiceId;
    QList<InvoiceLine> lines;
    double subtotal = 0;
    std::optional<double> tax;
    std::optional<double> deliveryFee;
    double total = 0;
    std::optional<QString> taxNumber;

    bool operator==(const InvoiceFigures&) const = default;
};

/// The order's own bill.
InvoiceFigures ownFigures(const DriverOrder& order, const QString& languageCode);
/// Nothing for an invoice that holds no figures, or whose "items" is no list: then the order's own bill shows,
/// rather than a total of 0.00 to a driver collecting cash.
std::optional<InvoiceFigures> invoiceFigures(const Json& invoice, const DriverOrder& order,
                                             const QString& languageCode);

/// The bill of one order in a bottom sheet; ends when the sheet closes.
struct DriverInvoiceSheet {
    static Task<> show(QWidget* context, DriverOrder order);
};

} // namespace vantrel::driver
