/*
 * Builds one card of figures: connected out of saved printers for the allowed roles, then a count
 * each for the cashier and the kitchen where allowed. The figures are passed as functions that
 * read the bloc's state when called, so they are computed afresh rather than fixed at
 * construction.
 */
#include "features/settings/presentation/printers/printer_stats_bar.h"

#include "features/printer/presentation/printer_bloc.h"
#include "shared/ui.h"

namespace vantrel::settings {
namespace {

using namespace printer;

QList<PrinterDeviceEntity> savedWith(const PrinterRoles& roles)
{
    return printersWithRoles(BlocScope::of<PrinterBloc>().state().savedPrinters, roles);
}

qsizetype connectedCount(const PrinterRoles& roles)
{
    return std::ranges::count_if(savedWith(roles), [](const PrinterDeviceEntity& device) {
        return BlocScope::of<PrinterBloc>().isDeviceConnected(device.id);
    });
}

Node statistic(const QString& name, Text value, Text label, Prop<Color> color)
{
    return Column{
        Label{std::move(value),
              {.size = 22_sp, .weight = 700, .color = std::move(color), .align = Align::center, .ltr = true}}
            .named(name),
        Label{std::move(label),
              {.size = 12.5_sp, .color = AppColors::mutedText, .align = Align::center, .maxLines = 1}},
    }
        .expanded();
}

} // namespace

PrinterStatsBar::PrinterStatsBar(const PrinterRoles& allowedRoles)
{
    const Row bar{statistic(
        "connectedCount",
        [allowedRoles] {
            // Both numbers use the same role filter: with three saved printers of which two are
            // connected this reads "2/3", and with none saved "0/0".
            return QString{"%1/%2"}.arg(connectedCount(allowedRoles)).arg(savedWith(allowedRoles).size());
        },
        tr("printerConnectedLabel"),
        [allowedRoles] { return connectedCount(allowedRoles) > 0 ? AppColors::success : AppColors::mutedText; })};
    // Sticker printers get no column of their own, yet they count in the first figure when their
    // role is allowed.
    for (const QString& role : {PrinterRole::cashier, PrinterRole::kitchen}) {
        if (!allowedRoles.contains(role))
            continue;
        const auto count = [role] { return QString::number(savedWith({role}).size()); };
        bar.add(VerticalDivider{}.height(36));
        bar.add(statistic(role + "Count", count, printerRoleLabel(role), printerRoleColor(role)));
    }
    Node::operator=(bar.padding(12).decorated(AppDecor::card()));
}

} // namespace vantrel::settings
