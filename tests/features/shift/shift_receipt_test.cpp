/*
 * Renders shift receipts to a single string with bars between the texts and looks for substrings,
 * which holds the order of the lines as well as their wording. One test judges counted against
 * expected cash, the other prints an open shift with its sales and cash movements.
 */
#include "features/print_layouts/printing.h"
#include "features/shift/presentation/shift_receipt_template.h"
#include "support/fake_clock.h"

namespace vantrel::shift {
namespace {

using printer::wording;
using testing::HasSubstr;

std::string english(ShiftReceiptTemplate receipt)
{
    receipt.isArabic = false;
    receipt.currency = "SAR";
    return wording(receipt.build());
}

TEST(ShiftReceipt, JudgesTheCountToTheHalala)
{
    struct Case {
        double expected;
        double counted;
        const char* notes;
        const char* verdict;
    };
    // Differences are judged in hundredths: 10.00 − 10.004 rounds to 0.00 and is balanced, −0.01
    // is short. A count of 0 against 50 means nobody counted, unless the notes confirm the empty
    // drawer.
    const Case cases[] = {
        {10.01, 10.00, "", "|Cash short|−0.01 SAR|"},
        {10.00, 10.01, "", "|Cash over|+0.01 SAR|"},
        {10.004, 10.00, "", "|Cash balanced|10.00 SAR|"},
        {0, 0, "", "|Cash balanced|0.00 SAR|"},
        {50, 0, "", "|Not counted|—|"},
        {50, 0, "[EMPTY_CONFIRMED]",
         "|Cash short|−50.00 SAR|Counted less than expected by this amount|! Cash drawer is SHORT|"},
    };
    for (const Case& c : cases) {
        ShiftEntity shift{
            .openingCash = c.expected, .declaredClosingCash = c.counted, .status = "closed", .closingNotes = c.notes};
        EXPECT_THAT(english({.shift = shift}), HasSubstr(c.verdict));
        // The first print has to derive the variance; this one stores it, with the floating-point
        // error of a subtraction such as 10.01 − 10.00, and must reach the same verdict.
        shift.variance = c.counted - c.expected;
        EXPECT_THAT(english({.shift = shift}), HasSubstr(c.verdict));
    }
}

TEST(ShiftReceipt, ListsAnOpenLocalShiftInFull)
{
    test::FakeClock clock;
    // Opened 125 minutes before the clock's 12:00, hence 09:55 and 2h 5m. Expected cash is 100 +
    // 40 + 50 − 30 − 20 = 140; the 2.50 paid by card counts in the total sales only.
    const ShiftEntity shift{.shiftNumber = 7,
                            .userName = "Sami",
                            .openedAt = nowSeconds() - (2 * 60 + 5) * 60,
                            .openingCash = 100,
                            .totalCashSales = 40,
                            .totalCardSales = 2.5,
                            .totalExpenses = 20,
                            .totalCashIn = 50,
                            .totalCashOut = 30,
                            .ordersCount = 3,
                            .status = "open"};
    const std::string text =
        english({.shift = shift, .restaurantName = "Grill", .showSales = true, .showCashMovements = true});

    EXPECT_THAT(text, HasSubstr("|Grill|Shift Settlement|SHIFT|#7|CASHIER|Sami|Opened|09:55 · 10/03/2026|Closed|-|"
                                "Duration|2h 5m|SALES|Orders|3|Cash sales|40.00 SAR|Card sales|2.50 SAR|"
                                "TOTAL SALES|42.50 SAR|CASH|Opening cash|100.00|+|Cash in|50.00|−|Cash out|30.00|"
                                "−|Expenses|20.00|Expected cash|140.00 SAR|Actual cash|0.00 SAR|Not counted|"));
    EXPECT_THAT(text, HasSubstr("|REF · SHIFT-0007|Printed 12:00 · 10/03/2026|"));
}

} // namespace
} // namespace vantrel::shift
