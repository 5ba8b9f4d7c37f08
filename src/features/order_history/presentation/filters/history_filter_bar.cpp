/*
 * Shows and edits the filters of the order history and starts the spreadsheet export. The filters
 * live in the state of OrdersBloc: a field reads its value from there, and a tap starts a
 * coroutine that opens a menu, builds changed filters from the current ones and sends them back as
 * an event. The export button keeps a single flag of its own, which both locks it and sets its
 * look.
 */
#include "features/order_history/presentation/filters/history_filter_bar.h"

#include "core/auth/roles.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/domain/branch_repository.h"
#include "features/order_history/presentation/filters/history_date_field.h"
#include "features/order_history/presentation/orders_bloc.h"
#include "platform/file_opener.h"
#include "shared/ui.h"
#include "shared/widgets/date_picker.h"
#include "shared/widgets/scope_field.h"
#include "shared/widgets/scope_menu.h"

namespace vantrel::order_history {
namespace {

OrdersBloc& bloc()
{
    return BlocScope::of<OrdersBloc>();
}

const OrdersHistoryFilters& filters()
{
    return bloc().state().historyFilters;
}

// Sends a whole set of filters, so the pickers start from `filters()` as it is after their menu
// closes. A set read before the wait would undo a change made in the meantime.
void apply(const OrdersHistoryFilters& changed)
{
    bloc().add(OrdersHistoryFiltersChanged{changed});
}

Text presetLabel(HistoryDatePreset preset)
{
    return tr(labelKey(preset));
}

// Tries the name of a preset, then one full date, then a range such as "01/03 — 05/03".
QString dateValue()
{
    const OrdersHistoryFilters& current = filters();
    const HistoryDatePreset preset = HistoryDateField::presetOf(current, now());
    if (preset != HistoryDatePreset::custom)
        return presetLabel(preset)();
    // `from` is set here, since presetOf answers `all` without it. One day that no preset covers,
    // such as the day before yesterday, is shown as a date of its own.
    if (current.from == current.to)
        return OrdersHistoryFilters::apiDate(*current.from);
    return HistoryDateField::shortDate(*current.from) + " — " + HistoryDateField::shortDate(*current.to);
}

// The anchor is a QPointer because the widget can be destroyed while a menu or the calendar is
// open; it is checked after each wait.
Task<> pickDates(QPointer<QWidget> anchor)
{
    QList<ScopeOption<HistoryDatePreset>> options;
    for (const HistoryDatePreset preset : historyDatePresets)
        options.append({preset, presetLabel(preset)});
    const auto picked = co_await showScopeMenu(anchor, options, HistoryDateField::presetOf(filters(), now()));
    if (!picked || !anchor)
        co_return;
    if (picked->value != HistoryDatePreset::custom) {
        // `all` has no range, and passing two empty ends is what clears the dates.
        const auto range = HistoryDateField::rangeOf(picked->value, now());
        apply(filters().withDateRange(range ? std::optional{range->first} : std::nullopt,
                                      range ? std::optional{range->second} : std::nullopt));
        co_return;
    }
    const QDate today = now().date();
    std::optional<DateRange> current;
    // The calendar starts from the current range if both ends are set, even when a preset put them
    // there.
    if (filters().from && filters().to)
        current = DateRange{*filters().from, *filters().to};
    // The choice runs from 1 January three years back up to today: in 2025 the first day on offer
    // is 1 January 2022.
    const auto range = co_await showDateRangePicker(anchor, current, QDate{today.year() - 3, 1, 1}, today);
    if (range && anchor)
        apply(filters().withDateRange(range->first, range->last));
}

Text paymentLabel(std::optional<HistoryPaymentFilter> payment)
{
    if (!payment)
        return tr("allCategories");
    switch (*payment) {
    case HistoryPaymentFilter::cash: return tr("paymentCash");
    case HistoryPaymentFilter::card: return tr("paymentNetwork");
    case HistoryPaymentFilter::cashCard: return tr("paymentCashNetwork");
    }
    return tr("allCategories");
}

Task<> pickPayment(QPointer<QWidget> anchor)
{
    // The first option carries an empty value, the choice of no payment filter.
    QList<ScopeOption<std::optional<HistoryPaymentFilter>>> options{{std::nullopt, paymentLabel(std::nullopt)}};
    for (const HistoryPaymentFilter payment :
         {HistoryPaymentFilter::cash, HistoryPaymentFilter::card, HistoryPaymentFilter::cashCard})
        options.append({payment, paymentLabel(payment)});
    const auto picked = co_await showScopeMenu(anchor, options, filters().payment);
    // `picked` tells whether something was chosen at all; its value may be empty too, and then it
    // removes the filter.
    if (picked && anchor)
        apply(filters().withPayment(picked->value));
}

menu::BranchRepository& branchData()
{
    return BlocScope::of<menu::BranchRepository>();
}

// Reads the branches and tracks the repository's changes in one step. Go through here and not
// through branchData(), or a label could miss branches that load later.
const QList<menu::BranchEntity>& branchList()
{
    branchData().changes().track();
    return branchData().branches();
}

QString branchValue()
{
    const QStringList& chosen = filters().branchIds;
    if (chosen.isEmpty())
        return tr("allBranches")();
    if (chosen.size() > 1)
        return tr("historyBranchesCount").with("count", chosen.size())();
    for (const menu::BranchEntity& branch : branchList()) {
        if (branch.id == chosen.first())
            return branch.getName(languageCode());
    }
    // The list may not hold the id, for example before it has loaded; the raw id then shows that a
    // filter is set.
    return chosen.first();
}

Task<> pickBranches(QPointer<QWidget> anchor)
{
    QList<ScopeOption<QString>> options;
    for (const menu::BranchEntity& branch : branchList())
        options.append({branch.id, localName(branch.nameAR, branch.nameEN)});
    const auto chosen = co_await showScopeMultiMenu(anchor, tr("allBranches"), options, filters().branchIds);
    // An empty choice is applied too and means all branches, as branchValue reads it.
    if (chosen && anchor)
        apply(filters().withBranches(*chosen));
}

// The role is tested first, so the branch list is not read for a role that may not filter by it.
bool showsBranchField()
{
    return Roles::canFilterHistoryBranches(BlocScope::of<auth::AuthBloc>().state().role()) && branchList().size() > 1;
}

// Exports through the repository and then opens the file. The compact form is an icon button and
// the wide one a pill with a label; both run the same coroutine.
class ExportButton : public View {
public:
    explicit ExportButton(bool compact)
    {
        // Keyed swaps the whole button for a spinner box when `busy_` flips, and that box has no
        // tap handler.
        if (compact) {
            Keyed{[this] { return busy_(); },
                  [this](bool busy) -> Node {
                      if (busy) {
                          return Center{Spinner{18, AppColors::iconColor, 2}}.size(44_r).tooltip(tr("reportExporting"));
                      }
                      return AppIconButton{{.icon = Icons::tableChart,
                                            .tooltip = tr("ordersExportExcel"),
                                            .tone = AppIconTone::accent,
                                            .style = AppIconButtonStyle::outlined,
                                            .onPressed = [this] { exportOrders(); }}}
                          .named("exportOrders");
                  }}
                .attachTo(this);
            return;
        }
        // The wide form stays one widget whose colours, icon and text each read the flag.
        const auto busy = [this] { return busy_(); };
        const auto ink = [busy] { return busy() ? AppColors::labelColor : AppColors::iconColor; };
        // While busy the icon turns to Icons::none but stays in the stack, and the spinner is
        // centred over it.
        Tappable{{.label = tr("ordersExportExcel"),
                  .enabled = [busy] { return !busy(); },
                  .decoration = {.fill = [busy] { return busy() ? AppColors::subtleBg : AppColors::accentBg; },
                                 .border = AppColors::inputBorder,
                                 .radius = fullyRounded},
                  .ink = ink,
                  .onTap = [this] { exportOrders(); }},
                 Row{Stack{Icon{[busy] { return busy() ? Icons::none : Icons::tableChart; }, 18_sp, ink},
                           Spinner{16, AppColors::iconColor, 2}.pinned(Align::center, Align::center).visible(busy)},
                     Label{[busy] { return tr(busy() ? "reportExporting" : "ordersExportExcel")(); },
                           {.role = TextRole::label, .weight = 700, .color = ink, .maxLines = 1}}}
                     .spacing(8)
                     .padding(16, 0)}
            .minHeight(44)
            .named("exportOrders")
            .attachTo(this);
    }

private:
    Action exportOrders()
    {
        // The compact button has no `enabled` test, so a second tap that still arrives ends here.
        if (busy_())
            co_return;
        busy_.set(true);
        const OrdersExportResult result = co_await BlocScope::of<OrdersRepository>().exportOrders();
        // Cleared before the file is opened, so the button is free again while the open or share
        // step runs.
        busy_.set(false);
        // A missing path is what marks a failure; the result's own error text goes before the
        // general message.
        if (!result.path) {
            AppToast::error(this, result.error ? Text{*result.error} : tr("ordersExportFailed"));
            co_return;
        }
        // The export has succeeded by now. A failure here concerns opening or sharing, and is
        // reported with the same message.
        try {
            co_await openOrShareFile(*result.path);
        } catch (const std::exception&) {
            AppToast::error(this, tr("ordersExportFailed"));
        }
    }

    Var<bool> busy_;
};

} // namespace

HistoryDateField::HistoryDateField(bool compact)
    : Node(ScopeField{{.compact = compact,
                       .icon = Icons::calendarMonth,
                       .label = tr("historyDate"),
                       .value = [] { return dateValue(); },
                       .onTap = [](QWidget* anchor) { spawn(pickDates(anchor)); }}}
               .named("historyDateField"))
{}

HistoryPaymentField::HistoryPaymentField(bool compact)
    : Node(ScopeField{{.compact = compact,
                       .icon = Icons::payments,
                       .label = tr("paymentMethodCol"),
                       .value = [] { return paymentLabel(filters().payment)(); },
                       .onTap = [](QWidget* anchor) { spawn(pickPayment(anchor)); }}}
               .named("historyPaymentField"))
{}

HistoryBranchField::HistoryBranchField(bool compact)
    : Node(ScopeField{{.compact = compact,
                       .icon = Icons::store,
                       .label = tr("branch"),
                       .value = [] { return branchValue(); },
                       .onTap = [](QWidget* anchor) { spawn(pickBranches(anchor)); }}}
               .named("historyBranchField"))
{}

OrdersExportButton::OrdersExportButton(bool compact) : Node(new ExportButton(compact)) {}

OrdersHistoryFilterBar::OrdersHistoryFilterBar(bool compact)
{
    // Built once for either layout. The condition is passed as a function, so the field can appear
    // once the branches are known.
    const Node branch = When{[] { return showsBranchField(); }, HistoryBranchField{compact}};
    // The compact column has no export button; a caller that wants one adds
    // OrdersExportButton{true}.
    if (compact) {
        Node::operator=(Column{HistoryDateField{true}, HistoryPaymentField{true}, branch}.spacing(8));
        return;
    }
    Node::operator=(Wrap{HistoryDateField{false}, HistoryPaymentField{false}, branch, OrdersExportButton{false}}
                        .spacing(12, 8)
                        .align(Align::center));
}

} // namespace vantrel::order_history
