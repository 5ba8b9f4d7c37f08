/*
 * Builds the page that closes the active shift, and the summary card at its top. The cashier
 * counts first: count() puts the dialog's result in `count_`, which enables the close button.
 * confirmAndClose() then asks for consent, composes the notes, sends the close request and, on
 * success, starts the settlement print and leaves. Both actions take the shift from the bloc's
 * state, and `busy_` marks a request under way, during which the notes cannot be edited.
 */
#include "features/shift/presentation/screens/close_shift_screen.h"

#include "core/utils/text.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/shift/domain/closing_notes.h"
#include "features/shift/presentation/count/denomination_count_dialog.h"
#include "features/shift/presentation/shift_colors.h"
#include "features/shift/presentation/shift_printer.h"
#include "features/shift/presentation/shift_texts.h"
#include "runtime/decimal.h"
#include "shared/ui.h"

namespace vantrel::shift {
namespace {

// Amounts are doubles, so the test for an empty count compares with this smallest step instead of
// with an exact zero.
constexpr double oneHalala = 0.01;

Node summaryLine(Text label, Text value)
{
    return Label{label + ": " + value, {.color = AppColors::secondaryText, .maxLines = 1}};
}

} // namespace

// The values are read from `shift` inside lambdas, so the card follows the Prop instead of keeping
// a snapshot from construction. The opener's line shows only while the shift has a user name.
CloseShiftSummaryCard::CloseShiftSummaryCard(Prop<ShiftEntity> shift)
    : Node(Column{
          Label{tr("shiftNumber") + " " + [shift] { return shiftNumberText(shift()); },
                {.role = TextRole::heading, .maxLines = 1}},
          When{[shift] { return shift().userName.has_value(); },
               summaryLine(tr("openedBy"), [shift] { return shift().userName.value_or(QString{}); })},
          summaryLine(tr("openedAt"), [shift] { return vantrel::leftToRight(fmtShiftDt(shift().openedAtDate())); }),
          summaryLine(tr("ordersCount"), [shift] { return QString::number(shift().ordersCount); })}
               .spacing(6)
               .padding(16)
               .decorated(AppDecor::card())
               .named("closeShiftSummary"))
{}

CloseShiftScreen::CloseShiftScreen()
{
    const auto hasShift = [this] { return shifts_.state().activeShift.has_value(); };
    const auto none = []() -> Node {
        return Center{Label{tr("noActiveShift"), {.role = TextRole::body, .color = AppColors::mutedText}}};
    };
    Column{AppScreenBar{{.title = tr("closeShift"), .fill = Prop<Color>{ShiftColors::bar}}},
           When{hasShift, [this]() -> Node { return content(); }, none}.expanded()}
        .attachTo(this);
}

Node CloseShiftScreen::content()
{
    // The fallback to an empty entity keeps the card's reads valid should the active shift go away
    // while this content still stands.
    const Prop<ShiftEntity> shift = [this] { return shifts_.state().activeShift.value_or(ShiftEntity{}); };
    const Node close = AppButton{{.label = tr("closeShift"),
                                  .icon = Icons::lock,
                                  .enabled = [this] { return count_().has_value(); },
                                  .isLoading = busy_,
                                  .backgroundColor = ShiftColors::closeFill,
                                  .foregroundColor = AppColors::white,
                                  .onPressed = [this] { confirmAndClose(); }}};
    const Node hint = Label{[] {
                                return languageCode() == u"ar"
                                           ? QString{"سيتم طباعة تقرير التسوية تلقائياً بعد الإغلاق، ويمكنك إعادة "
                                                     "الطباعة في أي وقت من شاشة العهدات."}
                                           : QString{"Settlement receipt will print automatically. You can reprint "
                                                     "anytime from shifts screen."};
                            },
                            {.role = TextRole::caption, .color = AppColors::mutedText, .align = Align::center}};
    return Scroll{Column{CloseShiftSummaryCard{shift}, CashierInstructionsBanner{},
                         DenominationCountCard{count_, [this] { count(); }},
                         TextField{notes_,
                                   {.name = "closingNotes",
                                    .label = tr("closingNotes") + " " + tr("optional"),
                                    .hint = tr("closingNotes") + " " + tr("optional"),
                                    .lines = 3,
                                    .enabled = [this] { return !busy_(); }}},
                         close.named("closeShift"), hint}
                      .spacing(16)
                      .upTo(720)
                      .paddingBy([] { return isPhone() ? Insets::all(16) : Insets{24, 20_h, 24, 24}; })};
}

// A dialog left without a result changes nothing, so an earlier count stays in force; a new result
// replaces it whole.
Action CloseShiftScreen::count()
{
    // Taken before the dialog opens. With 500 expected and 480 counted the discrepancy is 480 -
    // 500 = -20: negative for a shortage, positive for a surplus.
    const double expected = shifts_.state().activeShift ? shifts_.state().activeShift->cashFromTotals() : 0;
    if (auto counted = co_await showDenominationCountDialog(this)) {
        counted->discrepancy = counted->total() - expected;
        count_.set(counted);
    }
}

Action CloseShiftScreen::confirmAndClose()
{
    if (!count_()) {
        AppToast::warning(this, tr("mustCountFirst"));
        co_return;
    }
    if (busy_() || !shifts_.state().activeShift)
        co_return;
    // Copies, because the bloc's state and `count_` can change while the dialog waits; the figures
    // judged here are the ones used afterwards.
    const ShiftEntity shift = *shifts_.state().activeShift;
    const DenominationCountResult counted = *count_();
    // What is declared is the count as it is written, to the halala.
    const double declared = tryParseNumber(toFixed(counted.total())).value_or(0);
    // True when nothing was counted although the totals call for cash: 0 against 150 brings the
    // special question, 0 against 0 the usual one. The flag is also recorded in the notes.
    const bool emptyCount = declared < oneHalala && shift.cashFromTotals() >= oneHalala;

    const auto answer =
        co_await AppDialog::confirm(this, {.title = tr(emptyCount ? "emptyCountConfirmTitle" : "closeShiftConfirm"),
                                           .message = tr(emptyCount ? "emptyCountConfirmMessage" : "closeShiftWarning"),
                                           .icon = emptyCount ? Icons::moneyOff : Icons::lockClock,
                                           .confirmLabel = tr("yes"),
                                           .cancelLabel = tr("no"),
                                           .isDestructive = true});
    // Anything but an explicit yes stops here. `busy_` is tested again because it is set only
    // after the answer, so another confirmation may have started a request meanwhile.
    if (answer != true || busy_())
        co_return;

    busy_.set(true);
    const auto user = BlocScope::of<auth::AuthBloc>().state().user;
    // The notes carry the count as well as the typed text; countedCashOf() reads such a record
    // back for the detail page.
    const QString notes = composeClosingNotes({.typed = notes_(),
                                               .count = counted.toJson(),
                                               .emptyConfirmed = emptyCount,
                                               .closedBy = user ? user->username : QString{}});
    const bool closed = co_await shifts_.request(ShiftCloseRequested{declared, notes});
    busy_.set(false);
    const auto lastClosed = shifts_.state().lastClosed;
    // Both are required, since the print below dereferences `lastClosed`.
    if (!closed || !lastClosed) {
        // The count stays, for another try.
        AppToast::error(this, tr("error"));
        co_return;
    }
    // Spawned, not awaited, so neither the message nor leaving the page waits for the printer. It
    // gets the shift as stored after closing, not the copy taken before.
    spawn(ShiftPrinter::printShiftSettlement(*lastClosed));
    AppToast::success(this, tr("shiftClosedSuccess"));
    Navigator::close(this);
}

} // namespace vantrel::shift
