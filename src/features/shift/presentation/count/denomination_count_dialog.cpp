/*
 * Shows the dialog in which cash is counted piece by piece, and the card and banner around it. The
 * dialog keeps one text per denomination; the step buttons and the field of a row edit the same
 * text, and subtotals and the total are worked out from those texts whenever they are read.
 * Confirming closes the dialog with the count, while the close button in the header passes no
 * result. The card keeps no state and takes its look from the result it is given.
 */
#include "features/shift/presentation/count/denomination_count_dialog.h"

#include "runtime/decimal.h"
#include "shared/ui.h"

namespace vantrel::shift {
namespace {

/// Far more than any till holds, and small enough to add to.
constexpr qint64 mostPieces = 999'999'999;

// Turns the text of a field into a number of pieces. An emptied field gives 0, and 5000000000 is
// cut to 999999999, so the products and sums built on it stay within range.
qint64 countIn(const QString& text)
{
    return std::min(text.toLongLong(), mostPieces);
}

/// Each piece has its two: their names say which piece they count.
Node stepButton(Var<QString>& text, int step, const Text& piece)
{
    // The new number is never below 0, so the minus button does nothing at 0. One step above the
    // limit may stand in the text, but countIn reads it as the limit again.
    return AppIconButton{
        {.icon = step > 0 ? Icons::add : Icons::remove,
         .tooltip = actingOn(tr(step > 0 ? "increase" : "decrease"), piece),
         .tone = step > 0 ? AppIconTone::success : AppIconTone::danger,
         .style = AppIconButtonStyle::tinted,
         .size = 40,
         .onPressed = [&text, step] { text.set(QString::number(std::max<qint64>(countIn(text()) + step, 0))); }}}
        .named(step > 0 ? "increase" : "decrease");
}

// Builds one row: name, minus, field, plus and subtotal. The text is held by reference in the
// handlers, so it has to live as long as the row.
Node DenominationRow(const Denomination& piece, Var<QString>& text)
{
    // Coins are named in hundredths: 0.25 becomes 25 halala, with qRound giving a whole number to
    // print.
    const Text label = piece.isCoin() ? Text{QString::number(qRound(piece.value * 100))} + " " + tr("halala")
                                      : Text{QString::number(piece.value)} + " " + tr("riyalShort");
    // Copies the piece but refers to the text, so each call uses the number now in the field: 3
    // pieces of 0.25 give 0.75.
    const auto subtotal = [&text, piece] { return piece.value * static_cast<double>(countIn(text())); };
    const Color tint = piece.isCoin() ? AppColors::warning : AppColors::info;
    return Row{
        Label{label,
              {.role = TextRole::label, .weight = 700, .color = tint, .align = Align::center, .shrinkToFit = true}}
            .padding(4, 6)
            .decorated({.fill = tint.withAlpha(0.12), .radius = 10})
            .width(70_w),
        stepButton(text, -1, label),
        TextField{text,
                  {.name = "count",
                   .label = label,
                   .style = {.role = TextRole::section, .align = Align::center, .ltr = true},
                   .height = 40,
                   .keyboard = Qt::ImhDigitsOnly,
                   .filter = digitsOnly,
                   .selectAllOnFocus = true}}
            .expanded(),
        stepButton(text, 1, label),
        Label{[subtotal] { return toFixed(subtotal()); },
              {.weight = 600,
               .color = [subtotal] { return subtotal() > 0 ? AppColors::titleColor : AppColors::placeholder; },
               .align = Align::end,
               .shrinkToFit = true}}
            .width(70_w)}
        .spacing(8)
        .named(QString{"denomination_"} + piece.key);
}

// Owns the texts that its rows edit. No total is kept beside them, so there is no second value to
// keep in step.
class DenominationCountDialog : public View {
public:
    // The closer arrives by reference, and the handlers capture their own copy because they run
    // long after the constructor has returned.
    explicit DenominationCountDialog(const Closer<DenominationCountResult>& close)
    {
        const Group rows = Column{}.spacing(6);
        for (std::size_t i = 0; i < denominations.size(); ++i) {
            const bool coin = denominations[i].isCoin();
            // Puts a heading above the first row and another where the kind changes, which is at
            // 0.5 in the present table. The test for 0 comes first so that position -1 is never
            // read.
            if (i == 0 || coin != denominations[i - 1].isCoin())
                rows.add(Label{tr(coin ? "coins" : "banknotes"),
                               {.role = TextRole::label, .weight = 700, .color = AppColors::secondaryText}});
            // Without this the field would start out blank, though it would still count as 0.
            counts_[i].set("0");
            rows.add(DenominationRow(denominations[i], counts_[i]));
        }

        // Passed as a function, so the total comes from the current texts and not from those at
        // the time the dialog was built.
        const Node total = Label{[this] { return leftToRight(toFixed(result().total()) + " " + tr("riyalShort")()); },
                                 {.role = TextRole::title, .color = AppColors::info, .shrinkToFit = true}};
        Column{DialogHeader{{.icon = Icons::paymentsOutlined,
                             .title = tr("countCash"),
                             .subtitle = tr("countCashSubtitle"),
                             .onClose = close}},
               Scroll{rows.padding(16, 12)}.expanded(), Divider{},
               Column{Row{Label{tr("totalCounted") + ":", {.role = TextRole::figure, .weight = 600}}.expanded(),
                          total.named("totalCounted")},
                      AppButton{{.label = tr("confirmCount"),
                                 .icon = Icons::checkCircle,
                                 .backgroundColor = AppColors::accent,
                                 .onPressed = [this, close] { close(result()); }}}
                          .named("confirmCount")}
                   .spacing(8)
                   .padding({16, 10, 16, 16})}
            .attachTo(this);
    }

private:
    // Fills in the breakdown only. The dialog is not told how much cash is expected, so the
    // discrepancy stays empty for the caller to set.
    DenominationCountResult result() const
    {
        DenominationCountResult counted;
        // Both arrays take their length from the table, so the output has room for every text and
        // position i means the same piece in both.
        std::ranges::transform(counts_, counted.breakdown.begin(),
                               [](const Var<QString>& text) { return countIn(text()); });
        return counted;
    }

    // A fixed array, because the rows hold references to its elements; a container that moved them
    // while growing would leave those references dangling.
    std::array<Var<QString>, denominations.size()> counts_;
};

// Builds the card for both states, before and after a count. Icon, colour, texts and button label
// all ask the same property, so they change together when a result appears or goes away.
Node countCard(const Prop<std::optional<DenominationCountResult>>& result, Callback onCount)
{
    // Captures the property by value, since the parameter is a reference that may be gone when the
    // colour is asked for.
    const auto color = [result] { return result() ? AppColors::success : AppColors::accent; };
    const auto detail = [result] {
        // Tests the result before reading its total, as there is none until the first count.
        return result() ? tr("total") + ": " + money(result()->total()) : tr("tapToStartCount");
    };
    return Column{Row{IconTile{{.icon = [result] { return result() ? Icons::checkCircle : Icons::paymentsOutlined; },
                                .size = 46_r,
                                .iconSize = 24_sp,
                                .color = color,
                                .fill = [color] { return color().withAlpha(0.12); }}},
                      TitledText{tr("countCash"), detail}.expanded()}
                      .spacing(12),
                  AppButton{{.label = [result] { return tr(result() ? "recount" : "startCount"); },
                             .icon = [result] { return result() ? Icons::refresh : Icons::calculateOutlined; },
                             .height = 44_h,
                             .backgroundColor = color,
                             .isOutlined = true,
                             .onPressed = std::move(onCount)}}
                      .named("startCount")}
        .spacing(12)
        .padding(16)
        .decorated(AppDecor::card());
}

} // namespace

Task<std::optional<DenominationCountResult>> showDenominationCountDialog(QWidget* context)
{
    // Each call creates a new dialog with its own texts, so nothing of an earlier count carries
    // over into a recount.
    return showDialog<DenominationCountResult>(
        context, {.name = "countDialog", .width = 480_w, .maxHeightShare = 0.9, .dismissible = false},
        [](const Closer<DenominationCountResult>& close) { return new DenominationCountDialog(close); });
}

CashierInstructionsBanner::CashierInstructionsBanner()
    : Node(Row{Icon{Icons::infoOutlined, 22_sp, AppColors::info},
               TitledText{tr("closeShiftInstructions"), tr("closeShiftCountHint"), 14_sp}.expanded()}
               .spacing(12)
               .padding(14, 10)
               .decorated({.fill = AppColors::infoBg, .radius = 14})
               .named("closeInstructions"))
{}

DenominationCountCard::DenominationCountCard(Prop<std::optional<DenominationCountResult>> result, Callback onCount)
    : Node(countCard(result, std::move(onCount)))
{}

} // namespace vantrel::shift
