/*
 * Builds the cards, the label and value row and the filter chips that show shifts. ActiveShiftCard
 * is a live view: its texts read the shift again through a Prop, and its buttons start dialogs or
 * the close page themselves. The other cards are plain Nodes assembled once in their base
 * initialiser, and they leave the action to the callback they were given. Whether a shift was
 * really closed is learnt from ShiftBloc's state, not from the navigation result.
 */
#include "features/shift/presentation/management/shift_cards.h"

#include "features/shift/presentation/dialogs/shift_dialogs.h"
#include "features/shift/presentation/shift_colors.h"
#include "features/shift/presentation/shift_texts.h"
#include "shared/ui.h"
#include "shared/widgets/choice_chip.h"

namespace vantrel::shift {
namespace {

inline constexpr Color handoverFill{0xFFFFF3E0, 0xFF33260F};
inline constexpr Color handoverBorder{0xFFFFB74D, 0xFF8A6528};

// The key serves both as the translation key of the label and as the node's name, so changing it
// changes both.
Node quickAction(const QString& key, Icons icon, Color fill, Callback onPressed)
{
    return AppButton{{.label = tr(key),
                      .icon = icon,
                      .fullWidth = false,
                      .height = 44_h,
                      .backgroundColor = fill,
                      .foregroundColor = AppColors::white,
                      .fontSize = 14_sp,
                      .onPressed = std::move(onPressed)}}
        .named(key);
}

} // namespace

// The label takes the spare width, which pushes the value to the end of the row.
Node shiftRow(Text label, Text value)
{
    return Row{Label{std::move(label), {.color = AppColors::labelColor, .maxLines = 1}}.expanded(),
               Label{std::move(value), {.maxLines = 1}}}
        .spacing(12);
}

ActiveShiftCard::ActiveShiftCard(Prop<ShiftEntity> shift, Callback afterClosed) : afterClosed_(std::move(afterClosed))
{
    // These lambdas copy the Prop and call shift() each time they are evaluated. Reading the shift
    // once here instead would freeze the number and the totals at their first values.
    const auto heading = [shift] { return vantrel::tr("activeShift") + " " + shiftNumberText(shift()); };
    const auto orders = [shift] { return QString::number(shift().ordersCount) + " " + vantrel::tr("ordersCount")(); };
    // The dialogs are spawned, so their results are not read here; a stored expense shows up only
    // through the shift Prop. In the last button, close() is this class's own method, which hides
    // QWidget::close(): it opens the close page and does not close the card.
    Column{Row{Icon{Icons::lockOpen, 22_sp, ShiftColors::balanced},
               Label{heading, {.role = TextRole::heading, .maxLines = 1}}.expanded(),
               Label{orders, {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1}}}
               .spacing(10),
           shiftRow(tr("cashSales"), [shift] { return money(shift().totalCashSales)(); }),
           shiftRow(tr("cardSales"), [shift] { return money(shift().totalCardSales)(); }),
           shiftRow(tr("expenses"), [shift] { return money(shift().totalExpenses)(); }).named("shiftExpenses"),
           Wrap{quickAction("addExpense", Icons::removeCircleOutline, ShiftColors::expenseFill,
                            [this] { spawn(showAddExpenseDialog(this)); }),
                quickAction("addCashIn", Icons::add, ShiftColors::cashInFill,
                            [this] { spawn(showCashMovementDialog(this, true)); }),
                quickAction("addCashOut", Icons::remove, ShiftColors::cashOutFill,
                            [this] { spawn(showCashMovementDialog(this, false)); }),
                quickAction("closeShift", Icons::lock, ShiftColors::closeFill, [this] { close(); })}
               .spacing(10)}
        .spacing(10)
        .padding(18)
        .decorated(AppDecor::card())
        .attachTo(this);
    setObjectName("activeShiftCard");
}

// Detects a close by comparing a counter around the visit to the page. With closeSeq 3 before,
// coming back with 4 and a lastClosed shift runs afterClosed_; going back without closing leaves
// it at 3 and nothing runs.
Action ActiveShiftCard::close()
{
    ShiftBloc& shifts = BlocScope::of<ShiftBloc>();
    // Must be read before the page is pushed, or a close made there would already be counted and
    // go unnoticed.
    const int before = shifts.state().closeSeq;
    co_await Navigator::of(this).pushNamed(Routes::closeShift);
    if (shifts.state().closeSeq > before && shifts.state().lastClosed)
        afterClosed_();
}

// The shift is read only during construction, so its number and name stay as they were then;
// showing another shift takes a new card. A shift without a user name leaves nothing after the
// bullet.
ShiftHandoverCard::ShiftHandoverCard(const ShiftEntity& shift, Callback onClose)
    : Node(Column{
          Row{Icon{Icons::lockClock, 24_sp, AppColors::warning},
              Label{tr("shiftHandoverTitle"), {.role = TextRole::heading, .maxLines = 2}}.expanded()}
              .spacing(10),
          Label{shiftNumberText(shift) + " • " + shift.userName.value_or(QString{}), {.weight = 600, .maxLines = 1}},
          Label{tr("shiftHandoverMessage"), {.color = AppColors::secondaryText}},
          AppButton{{.label = tr("closeExistingShift"),
                     .icon = Icons::lock,
                     .backgroundColor = ShiftColors::closeFill,
                     .foregroundColor = AppColors::white,
                     .onPressed = std::move(onClose)}}
              .named("closeExistingShift")}
               .spacing(10)
               .padding(18)
               .decorated({.fill = handoverFill, .border = handoverBorder, .radius = 16})
               .named("shiftHandoverCard"))
{}

// Knows nothing of how a shift is opened: the button only runs onOpen. It is not full width, but
// minWidth keeps it at 220 or more when the translated label is short.
OpenShiftCta::OpenShiftCta(Callback onOpen)
    : Node(Column{Center{Icon{Icons::lockOpen, 48_sp, AppColors::iconColor}},
                  Label{tr("noActiveShift"), {.role = TextRole::heading, .align = Align::center}},
                  AppButton{{.label = tr("openShift"),
                             .icon = Icons::add,
                             .fullWidth = false,
                             .backgroundColor = AppColors::teal,
                             .foregroundColor = AppColors::white,
                             .onPressed = std::move(onOpen)}}
                      .minWidth(220)
                      .named("openShift")}
               .spacing(12)
               .padding(20)
               .decorated(AppDecor::card())
               .named("openShiftCta"))
{}

// The chips hold no selection of their own. A tap only reports its filter through onChanged, and
// the highlight moves once the caller makes `selected` return the new value.
ShiftHistoryFilters::ShiftHistoryFilters(Prop<QString> selected, std::function<void(const QString&)> onChanged)
    : Node([&] {
          const Group chips = Row{}.spacing(8);
          // Each pair is the value reported and compared, then the translation key shown: "open"
          // is passed to onChanged while the chip reads tr("openShiftsCount").
          const std::pair<QString, QString> filters[] = {
              {"all", "allTransactions"}, {"open", "openShiftsCount"}, {"closed", "closedShiftsCount"}};
          // The callbacks capture `filter` by value because the array is gone once this lambda
          // returns, while the chips live on.
          for (const auto& [filter, key] : filters)
              chips.add(ChoiceChip{{.label = tr(key),
                                    .selected = [selected, filter] { return selected() == filter; },
                                    .accent = AppColors::teal,
                                    .onTap = [onChanged, filter] { onChanged(filter); }}}
                            .expanded()
                            .named("filter_" + filter));
          return ChoiceGroup{tr("shiftsShown"), chips};
      }())
{}

} // namespace vantrel::shift
