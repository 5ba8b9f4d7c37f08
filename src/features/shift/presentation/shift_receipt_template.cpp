/*
 * Lays out the settlement receipt as a tree of print blocks, from the heading and the custody
 * details through the money sections to the verdict and the footer. `build` makes one helper over
 * the receipt, asks it for each section and drops those that are switched off. The helper picks
 * the Arabic or English words and formats the amounts, so the sections share one language and
 * currency. The variant for built-in printers runs the same layout with the logo switched on.
 */
#include "features/shift/presentation/shift_receipt_template.h"

#include "core/utils/money.h"
#include "features/printer/layouts/receipt_ui.h"
#include "features/printer/layouts/report_ui.h"
#include "runtime/clock.h"
#include "runtime/decimal.h"

namespace vantrel::shift {

using namespace printer;
using namespace printer::blocks;

namespace {

// The typographic minus, not the ASCII hyphen.
const QString minusSign = QStringLiteral("−");

QString timeAndDate(const std::optional<QDateTime>& time)
{
    // Without the isolation, the parts of the time and date could change places inside Arabic
    // text.
    return time ? isolateLeftToRight(time->toString("HH:mm · dd/MM/yyyy")) : "-";
}

// Holds references into the receipt and copies nothing, so it must not outlive the receipt it was
// made from.
class Sections {
public:
    explicit Sections(const ShiftReceiptTemplate& receipt) : receipt_(receipt), shift_(receipt.shift) {}

    PrintBlock heading() const
    {
        const PrintTextOptions centre{.align = PrintAlign::center};
        const PrintBlock duplicate =
            centredText(word("نسخة طبق الأصل — إعادة طباعة", "DUPLICATE — REPRINT"), {22, 700});
        return column(
            {
                receipt_.showLogo ? image(receipt_.logo, 130) : PrintBlock{},
                column({
                    freeText(receipt_.restaurantName, {30, 700}, centre),
                    freeText(receipt_.branchName, {22, 600}, centre),
                }),
                ReportUi::reportPill(word("تقرير تسوية العهدة", "Shift Settlement")),
                when(receipt_.isReprint, box(duplicate, {.outline = 2, .padding = {12, 6}})),
            },
            {.spacing = 12});
    }

    PrintBlock custody() const
    {
        // A shift without a number prints as "#-".
        const QString number = '#' + (shift_.shiftNumber ? QString::number(*shift_.shiftNumber) : "-");
        const PrintBlock shiftTile = ReportUi::tile(title("رقم العهدة", "SHIFT"), isolateLeftToRight(number));
        const PrintBlock cashierTile = ReportUi::tile(title("الكاشير", "CASHIER"), shift_.userName.value_or("-"),
                                                      {.valueMono = false, .valueSize = 22});
        return column({
            row({expanded(shiftTile), expanded(cashierTile, 2)}, {.spacing = 10, .align = RowAlign::stretch}),
            gap(12),
            ReportUi::leaderRow(word("وقت الفتح", "Opened"), timeAndDate(shift_.openedAtDate())),
            ReportUi::leaderRow(word("وقت الإغلاق", "Closed"), timeAndDate(shift_.closedAtDate())),
            ReportUi::leaderRow(word("المدة", "Duration"), duration(), {.boldValue = true}),
        });
    }

    // The total is the sum of both kinds of payment: 120.5 in cash and 79.5 by card give 200. The
    // box takes the currency as an argument of its own, so the sum goes in without it.
    PrintBlock sales() const
    {
        return column({
            ReportUi::sectionRule(title("المبيعات", "SALES")),
            ReportUi::leaderRow(word("عدد الطلبات", "Orders"), QString::number(shift_.ordersCount),
                                {.boldValue = true}),
            ReportUi::leaderRow(word("مبيعات نقدية", "Cash sales"), amount(shift_.totalCashSales)),
            cardSalesRow({}),
            gap(10),
            ReportUi::heroBox(receipt_.currency, title("إجمالي المبيعات", "TOTAL SALES"),
                              toFixed(shift_.totalCashSales + shift_.totalCardSales)),
        });
    }

    PrintBlock card() const
    {
        // Bold here, as it is the one figure of this section.
        return column({ReportUi::sectionRule(title("الشبكة", "CARD")), cardSalesRow({.boldValue = true})});
    }

    PrintBlock cash() const
    {
        // The amounts are passed as they are stored, and the sign option alone shows whether money
        // came in or went out.
        const PrintBlock movements = column({
            ReportUi::leaderRow(word("إيداع نقدي", "Cash in"), toFixed(shift_.totalCashIn), {.sign = "+"}),
            ReportUi::leaderRow(word("سحب نقدي", "Cash out"), toFixed(shift_.totalCashOut), {.sign = minusSign}),
            ReportUi::leaderRow(word("المصاريف", "Expenses"), toFixed(shift_.totalExpenses), {.sign = minusSign}),
        });
        const LeaderRowOptions total{.boldLabel = true, .boldValue = true, .leader = false};
        // Expected and actual cash are shown or hidden together. When they are hidden, `result`
        // still prints the counted cash.
        const PrintBlock totals = column({
            ReportUi::leaderRow(word("النقد المتوقع", "Expected cash"), amount(shift_.cashExpected()), total),
            ReportUi::leaderRow(word("النقد الفعلي", "Actual cash"), amount(counted()), total),
        });
        return column({
            ReportUi::sectionRule(title("تسوية النقد", "CASH")),
            ReportUi::leaderRow(word("النقد الافتتاحي", "Opening cash"), toFixed(shift_.openingCash)),
            when(receipt_.showCashMovements, movements),
            padded(dashedRule(), {0, 10}),
            when(receipt_.showExpected, totals),
        });
    }

    PrintBlock result() const
    {
        // Has to come first, because the branches below would give away how the count compares
        // with the expected cash.
        if (!receipt_.showExpected) {
            return ReportUi::resultBox(
                amount(counted()), word("النقد المعدود", "Cash counted"),
                word("المبلغ المتوقع مخفي عن الموظفين، وتراجع الإدارة أي فرق",
                     "The expected cash is hidden from staff; management reviews any difference"));
        }
        // Must come before the verdict: `counted()` gives 0 for a missing count, so with no stored
        // variance a till that expects 500 would print as 500 short.
        if (!shift_.wasReconciled()) {
            return ReportUi::resultBox("—", word("لم يُعدّ النقد", "Not counted"),
                                       word("أُغلقت العهدة دون عدّ النقد، فلا يمكن تأكيد مطابقتها",
                                            "Closed without counting the cash — the till cannot be confirmed"));
        }
        // Unrounded, one halala can come out as 0.00999… and pass for no difference.
        return verdict(toHalala(shift_.variance.value_or(counted() - shift_.cashExpected())));
    }

    PrintBlock footer() const
    {
        // Number 7 becomes "SHIFT-0007" and a missing number "SHIFT-0000". Longer numbers are not
        // cut, so 12345 stays whole. The time beside it is that of printing, not of closing.
        const QString number = QString::number(shift_.shiftNumber.value_or(0)).rightJustified(4, '0');
        return ReportUi::reportFooter(receipt_.isArabic, timeAndDate(now()), "SHIFT-" + number);
    }

private:
    // Expects counted minus expected, already rounded to the halala. That is why the exact
    // comparison with 0 holds.
    PrintBlock verdict(double variance) const
    {
        if (variance == 0) {
            return ReportUi::resultBox(amount(counted()), word("الصندوق مطابق", "Cash balanced"),
                                       word("المبلغ المعدود يطابق المتوقّع تمامًا — لا عجز ولا فائض",
                                            "Counted cash matches expected exactly — no shortage, no overage"));
        }
        if (variance > 0) {
            return ReportUi::resultBox('+' + amount(variance), word("فائض في الصندوق", "Cash over"),
                                       word("المعدود أكثر من المتوقّع بهذا المبلغ — يُراجع قبل الاعتماد",
                                            "Counted more than expected by this amount — review before signing off"));
        }
        // The value is negated because the sign is put in front by hand: a variance of -5 prints
        // as one minus and then 5. This is the one verdict that passes an extra warning line.
        return ReportUi::resultBox(
            minusSign + amount(-variance), word("عجز في الصندوق", "Cash short"),
            word("المعدود أقل من المتوقّع بهذا المبلغ", "Counted less than expected by this amount"),
            word("يوجد عجز في درج النقد", "Cash drawer is SHORT"));
    }

    // Shared by the sales and the card section, so that both print the same label and amount.
    PrintBlock cardSalesRow(const LeaderRowOptions& options) const
    {
        return ReportUi::leaderRow(word("مبيعات الشبكة", "Card sales"), amount(shift_.totalCardSales), options);
    }

    QString duration() const
    {
        // The cast drops the seconds that are left over. Hours are not turned into days: 135
        // minutes print as "2h 15m", and 1500 minutes as "25h 0m".
        const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(shift_.duration()).count();
        return word("%1س %2د", "%1h %2m").arg(minutes / 60).arg(minutes % 60);
    }

    // A missing count becomes 0, which looks the same as an empty drawer. Ask `wasReconciled()`
    // where the difference matters.
    double counted() const { return shift_.declaredClosingCash.value_or(0); }
    QString amount(double value) const { return toFixed(value) + ' ' + receipt_.currency; }
    QString word(const char* arabic, const char* english) const { return receipt_.isArabic ? arabic : english; }
    /// An Arabic title carries the English one too.
    QString title(const char* arabic, const char* english) const
    {
        return receipt_.isArabic ? QString{arabic} + " · " + english : english;
    }

    const ShiftReceiptTemplate& receipt_;
    const ShiftEntity& shift_;
};

} // namespace

PrintBlock ShiftReceiptTemplate::build() const
{
    const Sections sections{*this};
    // The arguments of `when` are worked out before it is called, so a section is built even if
    // its switch is off. Each one has to cope with fields that were left empty.
    return receiptPaper(isArabic ? "ar" : "en", {
                                                    sections.heading(),
                                                    gap(16),
                                                    sections.custody(),
                                                    when(showSales, sections.sales()),
                                                    when(showCardSales, sections.card()),
                                                    sections.cash(),
                                                    padded(sections.result(), {0, 12, 18}),
                                                    sections.footer(),
                                                });
}

PrintBlock ShiftReceiptTemplateSunmi::build() const
{
    // Works on a copy, so the receipt held here keeps its own `showLogo`. The plain receipt can
    // then be printed with the logo handed over separately.
    ShiftReceiptTemplate withLogo = receipt;
    withLogo.showLogo = true;
    return withLogo.build();
}

} // namespace vantrel::shift
