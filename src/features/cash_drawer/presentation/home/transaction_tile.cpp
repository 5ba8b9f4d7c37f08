#include "features/cash_drawer/presentation/home/transaction_tile.h"

#include "core/utils/dates.h"
#include "runtime/decimal.h"
#include "shared/ui.h"

namespace vantrel::cash_drawer {
namespace {

using Entry = CashDrawerTransactionEntity;

Text typeLabel(const Entry& entry)
{
    static const QHash<QString, Text> labels{{"deposit", tr("deposit")},
                                             {"withdrawal", tr("withdrawal")},
                                             {"drawer-open", tr("drawerOpened")},
                                             {"drawer-closed", tr("drawerClosed")}};
    return labels.value(entry.type, entry.type);
}

Text causeLabel(const Entry& entry)
{
    static const QHash<QString, Text> labels{{"cashier-order", tr("causeCashierOrder")},
                                             {"menu-order", tr("causeMenuOrder")},
                                             {"remaining", tr("causeRemaining")},
                                             {"manual", tr("causeManual")},
                                             {"drawer-state", tr("causeDrawerState")},
                                             {"cashier-network-order", tr("causeCashierNetworkOrder")},
                                             {"menu-network-order", tr("causeMenuNetworkOrder")}};
    return labels.value(entry.cause, entry.cause);
}

Color accentOf(const Entry& entry)
{
    return entry.isOpening() || entry.type == "deposit" ? AppColors::success : AppColors::danger;
}

QString timeOf(const Entry& entry)
{
    return clockTime(AppDateUtils::fromUnix(entry.time));
}

QString orderTag(const Entry& entry)
{
    return entry.orderId.value_or(QString{}).isEmpty() ? QString{} : '#' + *entry.orderId;
}

/// Ends in a direction mark, so that a name in the other script does not turn the figures beside it round.
QString userOf(const Entry& entry)
{
    const QString name = entry.userName.value_or(QString{});
    return name.isEmpty() ? name : name + (languageCode() == "ar" ? u'\u200F' : u'\u200E');
}

Icons methodIcon(const Entry& entry)
{
    return entry.isNetwork() ? Icons::creditCard : Icons::paymentsOutlined;
}

Node amount(const LedgerRow& row, const QString& afterSign, TextStyle style)
{
    const Entry& entry = row.transaction;
    const QString sign = entry.isDrawerState() ? QString{} : (entry.type == "deposit" ? "+" : "−") + afterSign;
    style.ltr = true;
    return Row{Label{sign + toFixed(row.netAmount()), style},
               Label{currencySymbol(), {.size = 11.5_sp, .color = style.color}}}
        .spacing(4)
        .leftToRight();
}

Node description(const LedgerRow& row, const Text& title, const QString& meta, bool hidden)
{
    const TextStyle small{.size = 12_sp, .color = AppColors::mutedText, .maxLines = 1};
    const QString notes = row.transaction.notes.value_or(QString{});
    const Group lines =
        Column{Label{title, {.weight = 600, .maxLines = 1}}, meta.isEmpty() ? Node{} : Label{meta, small}};
    if (row.change && !hidden) {
        lines.add(Label{tr("tendered") + " " + toFixed(row.transaction.amount) + "  ·  " + tr("causeRemaining") + " " +
                            toFixed(row.change->amount),
                        small});
    }
    if (!notes.isEmpty())
        lines.add(Label{notes, {.size = 12_sp, .color = AppColors::secondaryText, .maxLines = 2, .italic = true}});
    return lines.expanded();
}

Node desktopTile(const LedgerRow& row, bool hidden, bool wide)
{
    const Entry& entry = row.transaction;
    const Color accent = accentOf(entry);
    const Group leading = Row{Pill{typeLabel(entry), accent, accent.withAlpha(0.12)}}.spacing(6);
    if (!entry.isDrawerState()) {
        leading.add(Icon{methodIcon(entry), 15_sp, AppColors::mutedText});
        if (wide)
            leading.add(Label{tr(entry.isNetwork() ? "paymentNetwork" : "paymentCash"),
                              {.size = 12_sp, .color = AppColors::mutedText, .maxLines = 1}});
    }
    const QString meta = dotted({userOf(entry), timeOf(entry), orderTag(entry)});
    const TextStyle figure{
        .size = 16_sp, .weight = 700, .color = entry.isDrawerState() ? AppColors::titleColor : accent};
    return Row{wide ? leading.width(150_w) : Node{leading}, description(row, causeLabel(entry), meta, hidden),
               hidden ? Node{} : amount(row, " ", figure)}
        .spacing(12)
        .padding(18, 10)
        .decorated({.fill = entry.isDrawerState() ? AppColors::subtleBg : AppColors::transparent});
}

Node phoneTile(const LedgerRow& row, bool hidden)
{
    const Entry& entry = row.transaction;
    const bool state = entry.isDrawerState();
    const bool cash = !state && !entry.isNetwork();
    const Node icon = IconTile{{.icon = !state              ? methodIcon(entry)
                                        : entry.isOpening() ? Icons::lockOpen
                                                            : Icons::lockOutlined,
                                .size = 38_pd,
                                .iconSize = 19_psp,
                                .color = cash    ? AppColors::accent
                                         : state ? AppColors::placeholder
                                                 : AppColors::secondaryText,
                                .fill = cash ? AppColors::accentBg : AppColors::scaffoldBg}};
    const TextStyle figure{
        .size = 15_psp, .weight = state ? 400 : 700, .color = state ? AppColors::mutedText : accentOf(entry)};
    const QString meta = dotted({orderTag(entry), userOf(entry)});
    return Row{icon, description(row, state ? typeLabel(entry) : causeLabel(entry), meta, hidden),
               Column{hidden ? Node{} : amount(row, {}, figure),
                      Label{timeOf(entry), {.size = 11_psp, .color = AppColors::mutedText}}}
                   .align(Align::end)}
        .spacing(10)
        .padding(12, 10);
}

} // namespace

CashDrawerTransactionTile::CashDrawerTransactionTile(Prop<LedgerRow> row, Prop<bool> amountsHidden)
    : Node(Keyed{
          [=] { return std::tuple{row(), amountsHidden(), isMobile(), screenWidth() >= 690}; },
          [](const auto& shown) {
              const auto& [row, hidden, phone, wide] = shown;
              return phone ? phoneTile(row, hidden) : desktopTile(row, hidden, wide);
          }}.decorated({.border = AppColors::divider, .borderSides = Sides::bottom}))
{}

} // namespace vantrel::cash_drawer
