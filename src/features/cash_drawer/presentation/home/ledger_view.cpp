#include "features/cash_drawer/presentation/home/ledger_view.h"

#include "features/cash_drawer/presentation/home/transaction_tile.h"
#include "shared/ui.h"

#include <QLocale>

namespace vantrel::cash_drawer {
namespace {

enum class Phase { loading, empty, listed };

Phase phaseOf(const CashDrawerState& state)
{
    if (!state.ledger.items.isEmpty())
        return Phase::listed;
    return state.ledgerLoading ? Phase::loading : state.ledgerStale ? Phase::listed : Phase::empty;
}

Node bodyOf(CashDrawerBloc& drawer, const Builder& list)
{
    return Keyed{select(drawer, phaseOf), [list](Phase phase) -> Node {
                     if (phase == Phase::loading)
                         return AppLoading{}.minHeight(160);
                     return phase == Phase::listed
                                ? list()
                                : EmptyState{{.icon = Icons::receiptLongOutlined, .title = tr("noTransactions")}};
                 }};
}

Node staleNotice(CashDrawerBloc& drawer)
{
    const Node retry = AppTextButton{{.label = tr("retry"),
                                      .enabled = [&drawer] { return !drawer.state().ledgerLoading; },
                                      .color = AppColors::warning,
                                      .height = 32_h,
                                      .onPressed = [&drawer] { drawer.add(CashDrawerLedgerRequested{}); }}};
    return NoticeBox{{.message = tr("drawerLedgerStale"),
                      .icon = Icons::syncProblem,
                      .color = AppColors::warning,
                      .fill = AppColors::warningBg,
                      .trailing = retry.named("retry")}}
        .padding(8)
        .visible(select(drawer, &CashDrawerState::ledgerStale));
}

Node loadMore(CashDrawerBloc& drawer)
{
    return AppTextButton{
        {.label = tr("loadMore"),
         .icon = Icons::expandMore,
         .height = 48_h,
         .onPressed = [&drawer] { drawer.add(CashDrawerLedgerRequested{drawer.state().ledger.page + 1}); }}}
        .visible([&drawer] { return drawer.state().ledger.page < drawer.state().ledger.totalPages; })
        .named("loadMore");
}

template <typename ReadRows>
Node tiles(const CashDrawerBloc& drawer, ReadRows rows)
{
    const auto hidden = [&drawer] { return drawer.state().drawer && drawer.state().drawer->amountsHidden; };
    return Column{}.each(rows, &LedgerRow::id,
                         [hidden](const Prop<LedgerRow>& row) { return CashDrawerTransactionTile{row, hidden}; });
}

QString dayLabel(QDate day)
{
    const QDate today = now().date();
    if (day == today || day == today.addDays(-1))
        return tr(day == today ? "today" : "yesterday");
    const QString date = QString::number(day.day()) + ' ' + QLocale{languageCode()}.monthName(day.month());
    return day.year() == today.year() ? date : date + ' ' + QString::number(day.year());
}

Node dayCards(CashDrawerBloc& drawer)
{
    const auto days = [&drawer] { return groupLedgerRowsByDay(groupLedgerRows(drawer.state().ledger.items)); };
    const auto card = [&drawer](const Prop<LedgerDay>& day) {
        return Column{Label{[day] { return dayLabel(day().day); },
                            {.size = 13_psp, .weight = 700, .color = AppColors::mutedText}},
                      tiles(drawer, [day] { return day().rows; }).decorated(AppDecor::card())}
            .spacing(6);
    };
    const auto keyOf = [](const LedgerDay& day) { return day.day.toString(Qt::ISODate); };
    return Column{staleNotice(drawer), Column{}.spacing(12).each(days, keyOf, card), loadMore(drawer)};
}

Node scrollingList(CashDrawerBloc& drawer)
{
    const auto rows = [&drawer] { return groupLedgerRows(drawer.state().ledger.items); };
    return Scroll{Column{staleNotice(drawer), tiles(drawer, rows), loadMore(drawer)}};
}

} // namespace

DrawerLedgerList::DrawerLedgerList(CashDrawerBloc& drawer)
    : Node(Column{Label{tr("transactions"), {.size = 16_sp, .weight = 700}}.padding(18, 10), Divider{},
                  bodyOf(drawer, [&drawer] { return scrollingList(drawer); }).expanded()}
               .padding({1, 0, 1, 10})
               .decorated(AppDecor::card())
               .named("ledger"))
{}

DrawerLedgerPhoneList::DrawerLedgerPhoneList(CashDrawerBloc& drawer)
    : Node(Column{Row{Label{tr("transactions"), {.size = 17_psp, .weight = 700}}.expanded(),
                      Label{tr("newestFirst"), {.size = 12_psp, .color = AppColors::mutedText}}},
                  bodyOf(drawer, [&drawer] { return dayCards(drawer); })}
               .spacing(8)
               .named("ledger"))
{}

} // namespace vantrel::cash_drawer
