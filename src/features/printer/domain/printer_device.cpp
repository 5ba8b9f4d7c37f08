/*
 * Converts saved printers to and from JSON and works out which entries mean the same physical
 * device. `printerEndpoint` is the base for that: it brings each address into one spelling, so its
 * result can be compared as plain text and used as a lock key. The IPv4 helpers all rest on
 * `octetOf`, which reads numbers as decimal even with leading zeros.
 */
#include "features/printer/domain/printer_device.h"

#include <QStringList>

#include <algorithm>

namespace vantrel::printer {
namespace {

// The digit check is needed because `toInt` accepts signs and surrounding spaces. Empty text
// passes that check but fails `toInt`. "010" gives 10, while "+5" and "256" give nothing.
std::optional<int> octetOf(const QString& text)
{
    const bool digitsOnly = std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!digitsOnly || !isNumber || value > 255)
        return std::nullopt;
    return value;
}

} // namespace

PrinterDeviceModel PrinterDeviceModel::fromJson(const Json& object)
{
    return {
        .id = json::required<QString>(object, "id"),
        .name = json::required<QString>(object, "name"),
        .type = json::required<QString>(object, "type"),
        .address = json::required<QString>(object, "address"),
        .port = json::optional<int>(object, "port"),
        .role = json::required<QString>(object, "role"),
        .copies = json::valueOr<int>(object, "copies", 1),
    };
}

Json PrinterDeviceModel::toJson() const
{
    return {
        {"id", id},     {"name", name}, {"type", type},     {"address", address},
        {"port", port}, {"role", role}, {"copies", copies},
    };
}

QString toString(PrinterFaultKind kind)
{
    // Indexed by the enum's value, so the names must stay in the order of `PrinterFaultKind`.
    static constexpr const char* names[] = {"none", "portClosed", "movedAddress", "ambiguous"};
    return QString{"PrinterFaultKind."} + names[static_cast<int>(kind)];
}

QString printingRole(const QString& role)
{
    return role == PrinterRole::kitchen || role == PrinterRole::sticker ? role : PrinterRole::cashier;
}

QString printerEndpoint(const QString& type, const QString& address, std::optional<int> port, const QString& id)
{
    if (type == PrinterType::tcp)
        return type + ':' + decimalIPv4(address) + ':' + QString::number(port.value_or(defaultPrinterPort));
    if (type == PrinterType::usb)
        return type + ':' + address + ':' + QString::number(port.value_or(0));
    if (type == PrinterType::windows)
        return type + ':' + address.toLower();
    if (type == PrinterType::bluetooth)
        return type + ':' + address.toUpper();
    if (type == PrinterType::sunmi)
        return type;
    return type + ':' + id;
}

QString endpointOf(const PrinterDeviceModel& printer)
{
    return printerEndpoint(printer.type, printer.address, printer.port, printer.id);
}

bool isSameEntry(const PrinterDeviceModel& a, const PrinterDeviceModel& b)
{
    const auto address = [](const PrinterDeviceModel& printer) {
        return printer.type == PrinterType::tcp ? decimalIPv4(printer.address) : printer.address;
    };
    return a.role == b.role && a.type == b.type && address(a) == address(b) && a.port == b.port;
}

bool cashierAndKitchenSharePrinter(const QList<PrinterDeviceEntity>& printers)
{
    // Collected in a pass of their own, because a kitchen entry may come before the cashier entry
    // it shares a device with.
    QStringList cashierEndpoints;
    for (const auto& printer : printers) {
        if (printer.role == PrinterRole::cashier)
            cashierEndpoints.append(endpointOf(printer));
    }
    return std::ranges::any_of(printers, [&](const auto& printer) {
        return printer.role == PrinterRole::kitchen && cashierEndpoints.contains(endpointOf(printer));
    });
}

bool printerTypeReplaysFailedJobs(const QString& type)
{
    return type != PrinterType::usb && type != PrinterType::windows;
}

bool isValidIPv4(const QString& text)
{
    const QStringList parts = text.trimmed().split('.');
    // The length limit turns down parts such as "0010", which `octetOf` alone would read as 10.
    return parts.size() == 4 &&
           std::ranges::all_of(parts, [](const QString& part) { return part.size() <= 3 && octetOf(part); });
}

QString decimalIPv4(const QString& address)
{
    if (!isValidIPv4(address))
        return address;
    QStringList numbers;
    for (const QString& part : address.trimmed().split('.'))
        numbers.append(QString::number(*octetOf(part)));
    return numbers.join('.');
}

// Cuts off everything from the first slash and needs at least three parts, so "10.0.5" works and
// "10.0" gives nothing. Parts after the third are not checked: "10.0.5.x" still gives "10.0.5".
std::optional<QString> normalizeSubnetPrefix(const QString& text)
{
    const QStringList parts = text.trimmed().section('/', 0, 0).split('.');
    if (parts.size() < 3)
        return std::nullopt;

    QStringList numbers;
    for (const QString& part : parts.first(3)) {
        const auto octet = octetOf(part.trimmed());
        if (!octet)
            return std::nullopt;
        numbers.append(QString::number(*octet));
    }
    return numbers.join('.');
}

} // namespace vantrel::printer
