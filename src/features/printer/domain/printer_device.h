#pragma once

#include "runtime/json.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantrel::printer {

/// The stored texts of a printer's role.
namespace PrinterRole {
inline const QString cashier = QStringLiteral("cashier");
inline const QString kitchen = QStringLiteral("kitchen");
inline const QString sticker = QStringLiteral("sticker");
} // namespace PrinterRole

/// The stored texts of a printer's transport.
namespace PrinterType {
inline const QString tcp = QStringLiteral("tcp");
inline const QString usb = QStringLiteral("usb");
inline const QString windows = QStringLiteral("windows");
inline const QString bluetooth = QStringLiteral("bluetooth");
inline const QString sunmi = QStringLiteral("sunmi");
} // namespace PrinterType

inline constexpr int defaultPrinterPort = 9100;

/// A printer that the user has added.
struct PrinterDeviceModel {
    QString id;
    QString name;
    QString type;
    /// By type: an IPv4 address, a USB vendor id in decimal, a print queue's name or a Bluetooth address.
    QString address;
    /// The TCP port, or the USB product id.
    std::optional<int> port;
    QString role;
    int copies = 1;

    int tcpPort() const { return port.value_or(defaultPrinterPort); }

    /// Throws `JsonError`.
    static PrinterDeviceModel fromJson(const Json& object);
    Json toJson() const;

    bool operator==(const PrinterDeviceModel&) const = default;
};

/// The stored record and the one that screens see have the same fields.
using PrinterDeviceEntity = PrinterDeviceModel;

/// A device that a scan found.
struct ScannedPrinterEntity {
    QString name;
    QString address;
    std::optional<int> port;
    QString type;
    QString detail;

    bool operator==(const ScannedPrinterEntity&) const = default;
};

enum class PrinterFaultKind { none, portClosed, movedAddress, ambiguous };

/// "PrinterFaultKind." and the value's name.
QString toString(PrinterFaultKind kind);

/// Why a saved network printer does not answer.
struct PrinterDiagnosis {
    PrinterFaultKind kind = PrinterFaultKind::none;
    QString savedAddress;
    /// Only with `movedAddress`.
    std::optional<QString> newAddress;

    bool operator==(const PrinterDiagnosis&) const = default;
};

/// The role that a printer prints for: anything but kitchen and sticker counts as cashier.
QString printingRole(const QString& role);

/// Names the physical device: saved printers with one endpoint are one device.
QString printerEndpoint(const QString& type, const QString& address, std::optional<int> port, const QString& id);
QString endpointOf(const PrinterDeviceModel& printer);

/// Whether two entries have the same role, type, address and port, so that keeping both would print everything twice.
bool isSameEntry(const PrinterDeviceModel& a, const PrinterDeviceModel& b);

bool cashierAndKitchenSharePrinter(const QList<PrinterDeviceEntity>& printers);

/// Whether a failed job is kept and printed when the printer is back, or left to the cashier to retry.
bool printerTypeReplaysFailedJobs(const QString& type);

bool isValidIPv4(const QString& text);

/// The address that a connection reaches: "010.000.002.100" gives "10.0.2.100", where the system would read "010" as
/// octal. A text that is no IPv4 address stays as it is.
QString decimalIPv4(const QString& address);

/// The first three numbers of an address or a range: "192.168.001.7/24" gives "192.168.1".
std::optional<QString> normalizeSubnetPrefix(const QString& text);

} // namespace vantrel::printer
