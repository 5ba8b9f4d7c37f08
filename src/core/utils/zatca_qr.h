#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace vantrel {

/// The text in the QR code of a simplified e-invoice: five TLV records in Base64.
class ZatcaQr {
public:
    using Log = std::function<void(const QString&)>;

    static QString build(const QDateTime& time, const QString& sellerName, const QString& vatNumber, double total,
                         double vat);

    /// Whether the payload states this total and this VAT. False for anything malformed.
    static bool states(const QString& payload, double total, double vat);

    /// The server's signed text when it agrees with the receipt, else the till's own.
    static QString forReceipt(const QDateTime& time, const QString& sellerName, const std::optional<QString>& signedQr,
                              const QString& vatNumber, double total, double vat);

    /// Hears of each signed text that was passed over. An empty function removes it.
    static void setLog(Log log);
};

} // namespace vantrel
