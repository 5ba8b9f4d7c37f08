/*
 * Shows one stored shift as a column of cards. The constructor lays out the bar and starts load(),
 * which fills `shift_` and `transactions_` and only then moves `phase_`; that change makes the
 * keyed area call body() for the new phase. The data members are plain, so `phase_` is what
 * announces them, and they may be dereferenced only once it is `shown`. The cards are built once
 * from the loaded shift, while blind counting is looked up through Props that hide or recolour
 * parts of them. countedCashOf() recovers the cash count from the closing notes.
 */
#include "features/shift/presentation/screens/shift_detail_screen.h"

#include "core/utils/text.h"
#include "features/shift/domain/blind_cash_count.h"
#include "features/shift/domain/closing_notes.h"
#include "features/shift/domain/use_cases.h"
#include "features/shift/presentation/shift_colors.h"
#include "features/shift/presentation/shift_printer.h"
#include "features/shift/presentation/shift_texts.h"
#include "runtime/decimal.h"
#include "shared/ui.h"

namespace vantrel::shift {
namespace {

// The label takes the spare width, which pushes the value to the far end. `valueColor` is a Prop
// so that a row, such as the variance, can change colour after it is built.
Node row(Text label, Text value, bool bold = false, Prop<Color> valueColor = AppColors::titleColor)
{
    const int weight = bold ? 700 : 400;
    return Row{Label{std::move(label), {.weight = weight, .color = AppColors::labelColor, .maxLines = 1}}.expanded(),
               Label{std::move(value), {.weight = weight, .color = std::move(valueColor), .maxLines = 1}}}
        .spacing(12);
}

Node card(const Group& content, const QString& name)
{
    return content.spacing(10).padding(16).decorated(AppDecor::card()).named(name);
}

Node headerLine(Text label, const QString& value)
{
    return Label{label + ": " + value, {.color = AppColors::secondaryText, .maxLines = 1}};
}

/// Its title, colour and icon.
struct EntryLook {
    Text title;
    Color color;
    Icons icon;
};

// A type not listed here still gets a tile: its raw text becomes the title, with a neutral colour
// and the receipt icon. A new entry type needs a branch here to get a translated title.
EntryLook lookOf(const QString& type)
{
    if (type == "sale")
        return {tr("totalSales"), ShiftColors::sale, Icons::pointOfSale};
    if (type == "refund")
        return {tr("refunds"), ShiftColors::refund, Icons::undo};
    if (type == "expense")
        return {tr("expense"), ShiftColors::expense, Icons::removeCircleOutline};
    if (type == "cash_in")
        return {tr("cashIn"), ShiftColors::cashIn, Icons::addCircleOutline};
    if (type == "cash_out")
        return {tr("cashOut"), ShiftColors::cashOut, Icons::removeCircleOutline};
    return {type, ShiftColors::notReconciled, Icons::receipt};
}

// The subtitle joins what the entry has and ends with the time, as in "#12 • Tea • Supplies •
// time"; with no other part it is the time alone. The amount is shown as stored, so title, colour
// and icon tell what kind of movement it is.
Node entryTile(const ShiftTransactionEntity& entry)
{
    const EntryLook look = lookOf(entry.type);
    QStringList parts;
    // Kept left to right so that the "#" stays in front of the number in a right-to-left window.
    if (entry.orderRef)
        parts.append(leftToRight("#" + *entry.orderRef));
    if (entry.description && !entry.description->isEmpty())
        parts.append(*entry.description);
    if (entry.category)
        parts.append(*entry.category);
    const QString time = leftToRight(fmtShiftDt(entry.createdAtDate()));
    const QString subtitle = parts.isEmpty() ? time : parts.join(" • ") + " • " + time;
    return Row{IconTile{{.icon = look.icon,
                         .size = 40_r,
                         .color = look.color,
                         .fill = look.color.withAlpha(0.12),
                         .radius = fullyRounded}},
               Column{Label{look.title, {.weight = 600, .maxLines = 1}},
                      Label{subtitle, {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 2}}}
                   .spacing(2)
                   .expanded(),
               Label{money(entry.amount), {.role = TextRole::figure, .color = look.color, .maxLines = 1}}}
        .spacing(12)
        .padding(0, 8)
        .named("entry_" + entry.id);
}

Node pieceRow(const CountedPiece& piece)
{
    // A face value below 1 is a coin and is shown in halalas: 0.5 becomes 0.5 * 100 = 50 halala.
    // From 1 upwards it is shown in riyals. The breakdown card splits its groups by the same test,
    // so the two must change together.
    const bool coin = piece.denomination < 1;
    const Color tint = coin ? ShiftColors::coin : ShiftColors::banknote;
    const Text face = coin ? Text{QString::number(static_cast<qint64>(piece.denomination * 100))} + " " + tr("halala")
                           : Text{QString::number(static_cast<qint64>(piece.denomination))} + " " + tr("riyalShort");
    return Row{
        Label{face, {.role = TextRole::label, .weight = 700, .color = tint, .align = Align::center, .maxLines = 1}}
            .padding(10, 4)
            .decorated({.fill = tint.withAlpha(0.12), .border = tint.withAlpha(0.45), .radius = 10})
            .minWidth(84_w),
        Label{leftToRight("× " + QString::number(piece.count)),
              {.role = TextRole::figure, .weight = 600, .maxLines = 1}}
            .expanded(),
        Label{withSymbol(toFixed(piece.denomination * static_cast<double>(piece.count))),
              {.role = TextRole::figure, .weight = 600, .maxLines = 1}}}
        .spacing(12)
        .named("piece_" + QString::number(piece.denomination));
}

Node sectionHeader(Text title, Color color)
{
    return Label{std::move(title), {.role = TextRole::label, .weight = 700, .color = color}};
}

} // namespace

// Gives nullopt only when the notes hold no count record. A record without a usable total or
// breakdown still gives a result, with total 0 or no pieces, so callers must tell "no count" from
// "nothing counted".
std::optional<CountedCash> countedCashOf(const std::optional<QString>& closingNotes)
{
    const auto record = extractDenominationData(closingNotes);
    if (!record)
        return std::nullopt;
    CountedCash cash;
    if (const auto total = record->find("total"); total != record->end() && total->is_number())
        cash.total = total->get<double>();
    if (const auto breakdown = record->find("breakdown"); breakdown != record->end() && breakdown->is_object()) {
        for (const auto& [key, value] : breakdown->items()) {
            // A value that is not a number counts as 0, and a fraction is cut off: 2.9 becomes 2
            // and 0.5 becomes 0. Pieces that end at 0 or below are left out.
            const qint64 count = value.is_number() ? static_cast<qint64>(value.get<double>()) : 0;
            if (count > 0)
                cash.pieces.append({tryParseNumber(QString::fromStdString(key)).value_or(0), count});
        }
    }
    // The keys are text, and in text order "100" comes before "50" but "20" before "5"; sorting by
    // the parsed number gives 100, 50, 20, 5.
    std::ranges::stable_sort(cash.pieces, std::greater{}, &CountedPiece::denomination);
    return cash;
}

// The lambda is called on the spot, so capturing `shift` by reference is fine here. Opener, branch
// and closing time get a line only when the shift has them; the number, the state and the opening
// time are always there.
ShiftDetailHeader::ShiftDetailHeader(const ShiftEntity& shift)
    : Node([&shift] {
          const bool open = shift.isOpen();
          const Color chip = open ? ShiftColors::balanced : ShiftColors::notReconciled;
          const Group lines = Column{
              Row{Label{tr("shiftNumber") + " " + shiftNumberText(shift), {.role = TextRole::title, .maxLines = 1}}
                      .expanded(),
                  Pill{tr(open ? "activeShift" : "closed"), chip, chip.withAlpha(0.12)}.named("shiftState")}
                  .spacing(12)};
          if (shift.userName)
              lines.add(headerLine(tr("openedBy"), *shift.userName));
          if (shift.branchName)
              lines.add(headerLine(tr("branch"), *shift.branchName));
          lines.add(headerLine(tr("openedAt"), vantrel::leftToRight(fmtShiftDt(shift.openedAtDate()))));
          if (const auto closedAt = shift.closedAtDate())
              lines.add(headerLine(tr("closedAt"), vantrel::leftToRight(fmtShiftDt(*closedAt))));
          return card(lines, "shiftHeader");
      }())
{}

// Total sales are cash plus card: 300 and 200 give 500. The rows on opening cash, cash sales and
// cash movements are enough to work out what the drawer should hold, which is why body() hides
// this card during blind counting.
ShiftDetailSummary::ShiftDetailSummary(const ShiftEntity& shift)
    : Node(card(Column{row(tr("ordersCount"), QString::number(shift.ordersCount)),
                       row(tr("cashSales"), money(shift.totalCashSales)),
                       row(tr("cardSales"), money(shift.totalCardSales)), Divider{},
                       row(tr("totalSales"), money(shift.totalCashSales + shift.totalCardSales), true), Gap{4},
                       row(tr("openingCash"), money(shift.openingCash)), row(tr("cashIn"), money(shift.totalCashIn)),
                       row(tr("cashOut"), money(shift.totalCashOut)), row(tr("expenses"), money(shift.totalExpenses))},
                "shiftSummary"))
{}

// With 500 expected and 480 declared, an open view shows both and the stored variance; a blind one
// shows only the 480. A shift that was not reconciled has no declared row, and its variance row
// says so in words. Closer and notes appear in either mode when present.
ShiftReconciliationCard::ShiftReconciliationCard(const ShiftEntity& shift, Prop<bool> blind)
    : Node([&shift, blind] {
          const bool reconciled = shift.wasReconciled();
          const ShiftVerdict verdict = verdictOf(shift);
          // Captures copies, not `shift`, because this runs again long after the builder has
          // returned. Blind counting forces the neutral colour: the verdict's colour on the frame
          // would give away whether the cash matched, even with the figures hidden.
          const auto tone = [blind, reconciled, verdict] {
              return reconciled && !blind() ? verdict.color : ShiftColors::notReconciled;
          };
          const auto seen = [blind] { return !blind(); };
          // The 0 stands in for a missing amount, and is not displayed for an unreconciled shift,
          // since both rows using it require `reconciled`.
          const Text declared = money(shift.declaredClosingCash.value_or(0));
          const Group rows = Column{
              When{[blind, reconciled] { return blind() && reconciled; }, row(tr("declaredCash"), declared, true)},
              When{seen, row(tr("expectedCash"), money(shift.expectedCash.value_or(0)))}};
          if (reconciled)
              rows.add(When{seen, Column{row(tr("declaredCash"), declared), Divider{},
                                         row(tr("variance"), money(shift.variance.value_or(0)), true, tone)}
                                      .spacing(10)});
          else
              rows.add(When{seen, Column{Divider{}, row(tr("variance"), tr("notReconciled"), true, tone)}.spacing(10)});
          if (const auto closer = shift.closedBy())
              rows.add(Column{Divider{}, row(tr("closedBy"), *closer)}.spacing(10));
          if (const QString notes = cleanUserNotes(shift.closingNotes); !notes.isEmpty())
              rows.add(
                  Column{Divider{}, Label{tr("closingNotes") + ": " + notes, {.color = AppColors::labelColor}}}.spacing(
                      10));
          return rows.spacing(10)
              .padding(16)
              .decorated({.fill = [tone] { return tone().withAlpha(0.05); },
                          .border = [tone] { return tone().withAlpha(0.30); },
                          .radius = 16})
              .named("shiftReconciliation");
      }())
{}

// Shows what was counted and never what was expected, so it needs no `blind` argument. Without a
// count record the result is an empty Node.
ShiftDenominationBreakdownCard::ShiftDenominationBreakdownCard(const ShiftEntity& shift)
    : Node([&shift]() -> Node {
          const auto cash = countedCashOf(shift.closingNotes);
          if (!cash)
              return Node{};
          const Group rows = Column{Row{IconTile{{.icon = Icons::payments,
                                                  .color = ShiftColors::banknote,
                                                  .fill = ShiftColors::banknote.withAlpha(0.12)}},
                                        TitledText{tr("denomBreakdown"), tr("denomBreakdownSubtitle")}.expanded()}
                                        .spacing(12)};
          // Called once for banknotes and once for coins, each pass keeping the largest-first
          // order of `pieces`. The heading is added with the first match, so a group without
          // pieces leaves no heading: 50, 10 and 0.5 give two rows under banknotes and one under
          // coins.
          const auto add = [&](bool coins) {
              bool headed = false;
              for (const CountedPiece& piece : cash->pieces) {
                  if ((piece.denomination < 1) != coins)
                      continue;
                  if (!headed)
                      rows.add(sectionHeader(tr(coins ? "coins" : "banknotes"),
                                             coins ? ShiftColors::coin : ShiftColors::banknote));
                  headed = true;
                  rows.add(pieceRow(piece));
              }
          };
          add(false);
          add(true);
          if (cash->pieces.isEmpty())
              rows.add(Label{tr("noDenomCounted"), {.color = AppColors::mutedText, .italic = true}});
          rows.add(Divider{});
          // This is the total stored with the count, not a sum of the rows above, and it is shown
          // even when no piece is listed.
          rows.add(row(tr("countTotal") + ":", money(cash->total), true));
          return card(rows, "shiftBreakdown");
      }())
{}

// Entries keep the order of the list they came in; nothing is sorted here.
ShiftTransactionsSection::ShiftTransactionsSection(const QList<ShiftTransactionEntity>& transactions)
    : Node([&transactions] {
          const Group rows = Column{Label{tr("allTransactions"), {.role = TextRole::section}}};
          if (transactions.isEmpty())
              rows.add(Center{Label{tr("noTransactions"), {.color = AppColors::mutedText}}}.padding(0, 16));
          for (const ShiftTransactionEntity& entry : transactions)
              rows.add(entryTile(entry));
          return card(rows, "shiftTransactions");
      }())
{}

ShiftDetailScreen::ShiftDetailScreen(QString shiftId) : shiftId_(std::move(shiftId))
{
    // The handler dereferences `shift_` without a test and relies on the visibility rule below,
    // which tests the phase before it touches the shift. Keep that order: while loading, `shift_`
    // is empty.
    const Node reprint = barAction(Icons::print, tr("reprintShift"), ShiftColors::bar,
                                   [this] { spawn(ShiftPrinter::printShiftSettlement(*shift_)); });
    Column{AppScreenBar{{.title = tr("shiftDetails"),
                         .actions = {reprint.visible([this] { return phase_() == Phase::shown && shift_->isClosed(); })
                                         .named("reprintShift")},
                         .fill = Prop<Color>{ShiftColors::bar}}},
           Keyed{[this] { return phase_(); }, [this](Phase phase) { return body(phase); }}.expanded()}
        .attachTo(this);
    // Comes last, when the page is already attached and showing its loading phase.
    load();
}

// Both reads must succeed: if the entries fail, the page shows the error even though the shift was
// found. Setting `phase_` is the last step on either path, because it triggers the rebuild that
// reads the members.
Action ShiftDetailScreen::load()
{
    try {
        shift_ = co_await BlocScope::of<GetShiftByIdUseCase>().call(shiftId_);
        transactions_ = co_await BlocScope::of<GetShiftTransactionsUseCase>().call(shiftId_);
    } catch (const std::exception& error) {
        debugPrint(QString{"The shift could not be read: "} + error.what());
        phase_.set(Phase::failed);
        co_return;
    }
    // A read that succeeds but finds no shift ends in `missing`, apart from `failed`, which is for
    // exceptions.
    phase_.set(shift_ ? Phase::shown : Phase::missing);
}

Node ShiftDetailScreen::body(Phase phase)
{
    const auto centred = [](const QString& key, Color color) {
        return Center{Label{tr(key), {.role = TextRole::body, .color = color}}};
    };
    if (phase == Phase::loading)
        return AppLoading{};
    if (phase == Phase::failed)
        return centred("error", AppColors::danger).named("shiftDetailError");
    if (phase == Phase::missing)
        return centred("noTransactions", AppColors::mutedText);

    // Only `shown` gets this far, and load() sets it only when `shift_` has a value.
    const ShiftEntity& shift = *shift_;
    // Two opposite Props instead of one fixed bool, so a change of the setting can reach a page
    // that is already built.
    const Prop<bool> blind = [] { return blindCashCountOn(); };
    const Prop<bool> seen = [] { return !blindCashCountOn(); };
    const Group page = Column{ShiftDetailHeader{shift}, When{seen, ShiftDetailSummary{shift}}};
    // An open shift has no closing figures yet, so it gets neither the reconciliation nor the
    // breakdown.
    if (shift.isClosed()) {
        page.add(ShiftReconciliationCard{shift, blind});
        page.add(ShiftDenominationBreakdownCard{shift});
    }
    // Hidden during blind counting like the summary, since the entries' amounts could be added up
    // to the expected cash.
    page.add(When{seen, ShiftTransactionsSection{transactions_}});
    return Scroll{page.spacing(12).paddingBy([] { return isPhone() ? Insets::all(16) : Insets::all(24); }).upTo(820)};
}

} // namespace vantrel::shift
