/*
 * Shows the drawers of a chosen date: day chips, a total and a grid of cards. A new date goes
 * through setDate(), which calls load(); the refresh button and a successful settlement call
 * load() directly. loading_ drives the view: while it is true a loading indicator replaces the
 * list, and once it turns false body() builds the list from drawers_. The cards share
 * reprintingId_, through which a running reprint disables the other reprint buttons.
 */
#include "features/cash_drawer/presentation/history/drawers_history_screen.h"

#include "features/auth/presentation/auth_bloc.h"
#include "features/cash_drawer/domain/use_cases.h"
#include "features/cash_drawer/presentation/cash_drawer_printer.h"
#include "features/cash_drawer/presentation/dialogs/drawer_dialogs.h"
#include "features/cash_drawer/presentation/history/drawer_history_card.h"
#include "features/printer/domain/printer_repository.h"
#include "shared/ui.h"
#include "shared/widgets/date_picker.h"

namespace vantrel::cash_drawer {

DrawersHistoryScreen::DrawersHistoryScreen()
{
    load();
    Column{AppScreenBar{{.title = tr("drawersHistory"),
                         .actions = {refreshAction([this] { return !loading_(); }, [this] { load(); })}}},
           summaryHeader().padding({16, 16, 16, 0}),
           When{loading_, [] { return AppLoading{}; }, [this] { return body(); }}.expanded()}
        .attachTo(this);
}

Node DrawersHistoryScreen::summaryHeader()
{
    const auto dayChip = [this](const Text& label, int daysAgo) {
        // daysTo() counts from the chosen date up to today, so a date one day back gives 1 and
        // selects the yesterday chip. now() is read inside the lambdas, so the chips don't hold on
        // to the day on which the screen was opened.
        return AppChoicePill{{.label = label,
                              .selected = [this, daysAgo] { return date_().daysTo(now().date()) == daysAgo; },
                              .height = 40,
                              .onTap = [this, daysAgo] { setDate(now().date().addDays(-daysAgo)); }}};
    };
    // True for a date that neither day chip covers; the pill then shows that date in place of its
    // general label.
    const auto isCustom = [this] { return date_() != now().date() && date_() != now().date().addDays(-1); };
    const Node custom =
        AppChoicePill{{.label = [=, this] { return isCustom() ? Text{drawerApiDate(date_())} : tr("custom"); },
                       .selected = isCustom,
                       .icon = Icons::calendarMonthOutlined,
                       .height = 40,
                       .onTap = [this] { pickDate(); }}};
    const auto total = [this] {
        return Column{Divider{},
                      Row{Icon{Icons::summarizeOutlined}, Label{tr("closedDrawersTotal"), {.weight = 600}}.expanded(),
                          AmountLabel{closedTotal(), {.role = TextRole::section}}}
                          .spacing(8)}
            .spacing(10);
    };
    return Column{Wrap{dayChip(tr("today"), 0).named("today"), dayChip(tr("yesterday"), 1).named("yesterday"),
                       custom.named("customDate")}
                      .spacing(8),
                  When{[this] { return !loading_() && !drawers_.items.isEmpty(); }, total}}
        .spacing(12)
        .padding(14)
        .decorated(AppDecor::card());
}

Node DrawersHistoryScreen::body()
{
    // The error is tested before the empty list, so that a failed load doesn't read as a day
    // without drawers.
    if (drawers_.error)
        return EmptyState{{.icon = Icons::cloudOff, .title = *drawers_.error}};
    if (drawers_.items.isEmpty())
        return EmptyState{{.icon = Icons::inboxOutlined, .title = tr("noDrawersForDate")}};

    const auto user = BlocScope::of<auth::AuthBloc>().state().user;
    const Group grid = Grid{[](int) { return byScreen(1, 2, 3); }}.spacing(12);
    for (const CashDrawerEntity& drawer : std::as_const(drawers_.items)) {
        // Without a user no drawer counts as own. A drawer that isn't own gets a null onSettle,
        // which makes its card show the hint.
        const bool own = user && drawer.openedBy == user->id;
        grid.add(DrawerHistoryCard{{.drawer = drawer,
                                    .reprintingId = reprintingId_,
                                    .onSettle = own ? Callback{[this, drawer] { settle(drawer); }} : nullptr,
                                    .onReprint = [this, drawer] { reprint(drawer); }}});
    }
    return Scroll{grid.padding(16)};
}

double DrawersHistoryScreen::closedTotal() const
{
    // Open drawers add nothing, and a closed one without a closing balance counts as 0. Two
    // drawers closed at 200 and 150.5 plus one still open give 350.5.
    double sum = 0;
    for (const CashDrawerEntity& drawer : drawers_.items)
        sum += drawer.isClosed() ? drawer.closingBalance.value_or(0) : 0;
    return sum;
}

void DrawersHistoryScreen::setDate(QDate date)
{
    // Choosing the date that is already set loads nothing.
    if (date_.set(date))
        load();
}

Action DrawersHistoryScreen::load()
{
    // Each load takes the next number, so a late answer can be told from the current one. If load
    // 2 starts while load 1 waits, answer 1 finds loadSeq_ at 2 and is dropped, and loading_ stays
    // true until answer 2 arrives.
    const int seq = ++loadSeq_;
    loading_.set(true);
    const auto loaded = co_await BlocScope::of<LoadDrawersHistoryUseCase>().call(drawerApiDate(date_()));
    if (seq != loadSeq_)
        co_return;
    // drawers_ is not a Var, so assigning it updates nothing on screen. It has to be in place
    // before loading_ turns false and body() reads it.
    drawers_ = loaded;
    loading_.set(false);
}

Action DrawersHistoryScreen::pickDate()
{
    if (const auto picked = co_await showDatePicker(this, date_(), {2020, 1, 1}, now().date()))
        setDate(*picked);
}

Action DrawersHistoryScreen::settle(CashDrawerEntity drawer)
{
    // Only true means that the drawer was closed; a cancelled dialog leaves the list as it is.
    if (co_await showSettleDrawerDialog(this, drawer) == true)
        load();
}

Action DrawersHistoryScreen::reprint(CashDrawerEntity drawer)
{
    // Checked before reprintingId_ is set, so this early exit can't leave the reprint buttons
    // disabled.
    if (BlocScope::of<printer::PrinterRepository>().savedPrinters().isEmpty()) {
        AppToast::warning(this, tr("noPrinterConfigured"));
        co_return;
    }
    reprintingId_.set(drawer.id);
    const bool sent = co_await CashDrawerPrinter::printSettlement(drawer, true);
    // Cleared whether or not the print was sent, so the buttons come back after a failure too.
    reprintingId_.set(std::nullopt);
    if (sent)
        AppToast::success(this, tr("reprintSent"));
    else
        AppToast::error(this, tr("reprintFailed"));
}

} // namespace vantrel::cash_drawer
