/*
 * Builds one sentence for the cashier out of the failed jobs and a piece of advice. The types of
 * the printers saved for the given roles go into a set, and the advice names a type only when that
 * set holds exactly one.
 */
#include "features/printer/domain/printer_failure_message.h"

#include <QSet>

namespace vantrel::printer {
namespace {

QString adviceFor(const QString& type)
{
    if (type == PrinterType::usb)
        return "تحقّق من كابل الطابعة وأنها مشغّلة، ثم أعد الطباعة";
    if (type == PrinterType::tcp)
        return "تأكد أن الطابعة تعمل وعلى نفس الشبكة";
    if (type == PrinterType::bluetooth)
        return "تأكد أن الطابعة مشغّلة والبلوتوث متصل";
    if (type == PrinterType::sunmi)
        return "تحقّق من وجود ورق في الطابعة الداخلية";
    if (type == PrinterType::windows)
        return "تحقّق من كابل الطابعة وأنها مشغّلة وغير موقوفة في ويندوز، ثم أعد الطباعة";
    return "تأكد أن الطابعة مشغّلة وموصولة، ثم أعد الطباعة";
}

} // namespace

QString printerFailureMessage(const QStringList& jobs, const QList<PrinterDeviceEntity>& printers,
                              const QStringList& roles)
{
    QSet<QString> types;
    for (const auto& printer : printers) {
        if (roles.contains(printer.role))
            types.insert(printer.type);
    }
    // Two USB printers count as one type and share its advice; with mixed types, or no printer for
    // the roles, no type is passed on.
    const QString onlyType = types.size() == 1 ? *types.cbegin() : QString{};
    return "تعذّرت طباعة " + jobs.join(" و ") + " — " + adviceFor(onlyType);
}

} // namespace vantrel::printer
