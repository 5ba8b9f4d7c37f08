/*
 * Builds the filter bar with which a user picks a report's days, branch and shift. The bar keeps
 * no selection of its own: period, range, shift count and loading state are read through the
 * functions in its options, and a choice goes out through onChanged as a new range together with
 * its period. The owner has to store both for the bar to show them. Taps on the pickers start
 * coroutines that wait for a menu or calendar and report back only when something was picked.
 * Phones and wider screens get different layouts over the same pickers.
 */
#include "features/reports/presentation/filter/reports_filter_bar.h"

#include "core/utils/dates.h"
#include "features/menu/presentation/branch_bloc.h"
#include "runtime/clock.h"
#include "shared/ui.h"
#include "shared/widgets/date_picker.h"
#include "shared/widgets/scope_field.h"
#include "shared/widgets/scope_menu.h"

namespace vantrel::reports {
namespace {

// A fixed period's chip: key is the translation key of its label, name the name its widget is
// given. The custom period is not among them, as its label depends on the range and its tap opens
// a calendar.
struct PeriodChip {
    ReportPeriod period;
    const char* key;
    const char* name;
};

constexpr PeriodChip presets[]{{ReportPeriod::today, "today", "periodToday"},
                               {ReportPeriod::yesterday, "yesterday", "periodYesterday"},
                               {ReportPeriod::last7, "periodLast7", "periodLast7"},
                               {ReportPeriod::thisMonth, "periodThisMonth", "periodThisMonth"}};

Text shiftLabel(int index)
{
    // Indices count from 0 but are shown from 1, so index 0 carries the number 1.
    return tr("reportShift") + " " + QString::number(index + 1);
}

// The selection and the callback are taken by value, so the coroutine still owns them when it
// resumes after the wait for the menu.
Action pickBranch(QWidget* anchor, QStringList selected, std::function<void(QStringList)> onChanged)
{
    QList<ScopeOption<std::optional<QString>>> options{{std::nullopt, tr("allBranches")}};
    for (const menu::BranchEntity& branch : BlocScope::of<menu::BranchBloc>().state().branches)
        options.append({branch.id, localName(branch.nameAR, branch.nameEN)});
    // The menu marks a single entry, so of several selected branches the first one is shown as
    // current.
    const std::optional<QString> current = selected.isEmpty() ? std::nullopt : std::optional{selected.front()};
    // Absence has two meanings here. No pick at all means the menu was closed, and nothing is
    // reported; a pick without a value is the "all branches" entry and is reported as an empty
    // list.
    if (const auto pick = co_await showScopeMenu(anchor, options, current))
        onChanged(pick->value ? QStringList{*pick->value} : QStringList{});
}

Action pickShift(QWidget* anchor, QList<int> selected, int count, std::function<void(QList<int>)> onChanged)
{
    QList<ScopeOption<std::optional<int>>> options{{std::nullopt, tr("allShifts")}};
    // With a count of 0 the menu holds just the "all shifts" entry.
    for (int index = 0; index < count; ++index)
        options.append({index, shiftLabel(index)});
    const std::optional<int> current = selected.isEmpty() ? std::nullopt : std::optional{selected.front()};
    if (const auto pick = co_await showScopeMenu(anchor, options, current))
        onChanged(pick->value ? QList<int>{*pick->value} : QList<int>{});
}

Action pickDays(QWidget* anchor, ReportRange range, std::function<void(ReportRange, ReportPeriod)> onChanged)
{
    const QDate today = now().date();
    // Days can be picked from 1 January three years back up to today: at any time in 2026, from 1
    // January 2023.
    const auto picked = co_await showDateRangePicker(anchor, DateRange{range.from.date(), range.to.date()},
                                                     QDate{today.year() - 3, 1, 1}, today);
    // Closing the calendar leaves range and period as they were. Picked days keep the branches and
    // shifts that the range had when the calendar was opened.
    if (picked)
        onChanged(ReportRange::forDays(picked->first, picked->last, range.branchIds, range.shiftIndices),
                  ReportPeriod::custom);
}

/// A thin bar that runs while a report loads; the same height of nothing otherwise.
Node loadingStrip(Prop<bool> loading)
{
    return Canvas::looping(1400,
                           [loading](QPainter& painter, const QRectF& area, double phase) {
                               if (!loading())
                                   return;
                               const double radius = area.height() / 2;
                               painter.setPen(Qt::NoPen);
                               painter.setBrush(AppColors::accentBg.resolve());
                               painter.drawRoundedRect(area, radius, radius);
                               const double width = area.width() * 0.3;
                               // The run starts fully left of the area and ends fully right of it.
                               // In an area 200 wide starting at 0 it is 60 wide, with its left
                               // edge at -60 for phase 0, 70 for 0.5 and 200 for 1.
                               const QRectF run{area.left() - width + (area.width() + width) * phase, area.top(), width,
                                                area.height()};
                               painter.setBrush(AppColors::iconColor.resolve());
                               // Cut to the area, since the run lies partly or wholly outside it
                               // near both ends of the loop.
                               painter.drawRoundedRect(run.intersected(area), radius, radius);
                           })
        .height(3);
}

Node loadingNote()
{
    return Row{Spinner{14}, Label{tr("reportLoading"), {.role = TextRole::caption, .color = AppColors::mutedText}}}
        .spacing(6);
}

} // namespace

Text customChipLabel(ReportPeriod period, const ReportRange& range)
{
    // The dates appear on the chip only while the custom period is active; under a preset it shows
    // its general label.
    if (period != ReportPeriod::custom)
        return tr("periodCustom");
    return Text{shortDayMonth(range.from.date()) + " — " + shortDayMonth(range.to.date())};
}

BranchScopePicker::BranchScopePicker(Prop<QStringList> selected, bool compact,
                                     std::function<void(QStringList)> onChanged)
    : Node(ScopeField{{.compact = compact,
                       .icon = Icons::storefrontOutlined,
                       .label = tr("branch"),
                       .value = [selected]() -> QString {
                           const QStringList ids = selected();
                           const QString name = ids.isEmpty() ? QString{}
                                                              : BlocScope::of<menu::BranchBloc>().state().getBranchName(
                                                                    ids.front(), languageCode());
                           return name.isEmpty() ? QString{tr("allBranches")} : name;
                       },
                       .onTap = [selected, onChanged](QWidget* anchor) { pickBranch(anchor, selected(), onChanged); }}}
               .named("reportBranchPicker"))
{}

ShiftScopePicker::ShiftScopePicker(Prop<QList<int>> selected, Prop<std::optional<int>> shiftCount,
                                   Prop<bool> singleBranch, bool compact, std::function<void(QList<int>)> onChanged)
{
    // Shift numbers make sense within one branch, so the field needs exactly one branch and at
    // least one shift. A count that is not known yet is treated as 0 and keeps the field disabled.
    const auto enabled = [shiftCount, singleBranch] { return singleBranch() && shiftCount().value_or(0) > 0; };
    const Node field = ScopeField{
        {.compact = compact,
         .icon = Icons::accessTime,
         .label = tr("reportShift"),
         .value = [selected]() -> QString {
             const QList<int> shifts = selected();
             return shifts.isEmpty() ? QString{tr("allShifts")} : QString{shiftLabel(shifts.front())};
         },
         .enabled = enabled,
         .onTap =
             [selected, shiftCount, onChanged](QWidget* anchor) {
                 pickShift(anchor, selected(), shiftCount().value_or(0), onChanged);
             }}}.named("reportShiftPicker");
    // The compact form has no hint beside it; the phone layout in ReportsFilterBar::build puts one
    // below both pickers.
    if (compact) {
        Node::operator=(field);
        return;
    }
    Node::operator=(Row{field, When{[enabled] { return !enabled(); },
                                    Label{[singleBranch] {
                                              // The hint shows only while the field is disabled,
                                              // so with a single branch the remaining cause is
                                              // that there are no shifts.
                                              return singleBranch() ? QString{tr("shiftNoneToday")}
                                                                    : QString{tr("shiftNeedsSingleBranch")};
                                          },
                                          {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 2}}
                                        .maxWidth(210_w)
                                        .named("reportShiftHint")}}
                        .spacing(8));
}

ReportsFilterBar::ReportsFilterBar(Options options) : options_(std::move(options))
{
    Keyed{[] { return isMobile(); }, [this](bool phone) { return build(phone); }}.attachTo(this);
}

Node ReportsFilterBar::chips(bool phone)
{
    // On phones the chips stay in one line, which build() makes scrollable; on wider screens they
    // wrap.
    const Group row = phone ? Row{}.spacing(8_pd) : Wrap{}.spacing(8);
    for (const PeriodChip& chip : presets) {
        row.add(AppChoicePill{
            {.label = tr(chip.key),
             .selected = [this, chip] { return options_.period() == chip.period; },
             .height = 40_r,
             .onTap = [this, chip] { options_.onChanged(options_.range().withPeriod(chip.period), chip.period); }}}
                    .named(chip.name));
    }
    row.add(AppChoicePill{{.label = [this] { return QString{customChipLabel(options_.period(), options_.range())}; },
                           .selected = [this] { return options_.period() == ReportPeriod::custom; },
                           .icon = Icons::calendarMonthOutlined,
                           .height = 40_r,
                           .onTap = [this] { pickDays(this, options_.range(), options_.onChanged); }}}
                .named("periodCustom"));
    return ChoiceGroup{tr("reportPeriod"), row};
}

Node ReportsFilterBar::build(bool phone)
{
    // Local copies let the lambdas below capture the functions themselves; naming options_ inside
    // them would capture this instead.
    const auto range = options_.range;
    const auto shiftCount = options_.shiftCount;
    const auto onChanged = options_.onChanged;
    const auto period = options_.period;
    // A new branch keeps the days and the period, but withBranches clears the shifts, so the shift
    // field returns to "all shifts".
    const Node branches = BranchScopePicker{[range] { return range().branchIds; }, phone,
                                            [=](QStringList ids) { onChanged(range().withBranches(ids), period()); }};
    const Node shifts = ShiftScopePicker{[range] { return range().shiftIndices; }, shiftCount,
                                         [range] { return range().allowsShiftFilter(); }, phone,
                                         [=](QList<int> indices) { onChanged(range().withShifts(indices), period()); }};
    const Decoration bar{.fill = AppColors::cardColor, .border = AppColors::borderColor, .borderSides = Sides::bottom};
    // The wide layout needs no hint of its own, as the shift picker that is not compact brings one
    // along.
    if (!phone) {
        return Column{chips(false), Wrap{branches, shifts, loadingNote().visible(options_.loading)}.spacing(12, 8),
                      loadingStrip(options_.loading)}
            .spacing(10)
            .padding(16, 12)
            .decorated(bar);
    }
    // Its visibility is the exact opposite of the enabled test in ShiftScopePicker, so a change to
    // one has to be made in the other, or the field could be disabled without an explanation.
    const Node hint =
        Row{Icon{Icons::infoOutlined, 14_psp, AppColors::mutedText},
            Label{[range] {
                      return range().allowsShiftFilter() ? QString{tr("shiftNoneToday")}
                                                         : QString{tr("shiftNeedsSingleBranch")};
                  },
                  {.size = 12_psp, .color = AppColors::mutedText, .maxLines = 2}}
                .expanded()}
            .spacing(6_pd)
            .visible([range, shiftCount] { return !range().allowsShiftFilter() || shiftCount().value_or(0) <= 0; })
            .named("reportShiftHint");
    // The two pickers share the width of one row, which leaves the hint a line of its own below
    // them.
    return Column{Scroll::horizontal(chips(true)), Row{branches.expanded(), shifts.expanded()}.spacing(8_pd), hint,
                  loadingNote().visible(options_.loading), loadingStrip(options_.loading)}
        .spacing(8_pd)
        .padding(16_pd, 10_pd)
        .decorated(bar);
}

} // namespace vantrel::reports
