/*
 * Checks the functions behind the shift screens without opening one: the verdict on a count, the
 * text stored for a cash movement, category labels and the counted pieces read back from closing
 * notes. Values go in and a value comes out, so tables of cases are enough.
 */
#include "features/shift/presentation/dialogs/shift_dialogs.h"
#include "features/shift/presentation/screens/shift_detail_screen.h"
#include "features/shift/presentation/shift_colors.h"
#include "features/shift/presentation/shift_texts.h"

#include <gmock/gmock.h>

namespace vantrel::shift {
namespace {

TEST(ShiftViews, JudgeTheCountToTheHalalaAsThePaperDoes)
{
    struct Case {
        std::optional<double> variance;
        const char* notes;
        const char* verdict;
    };
    // 50.01 − 50 is not exactly 0.01 in binary, yet it must be judged as that hundredth. −0.005
    // already counts as short, 0.004 as balanced, and no variance at all is taken as balanced.
    const Case cases[] = {
        {0.004, "", "balanced"},
        {std::nullopt, "", "balanced"},
        {50.01 - 50, "", "overage"},
        {0.01, "", "overage"},
        {-0.005, "", "shortage"},
        {-0.01, "", "shortage"},
        {-50, "[EMPTY_CONFIRMED]", "shortage"},
    };
    for (const Case& c : cases) {
        // The declared 1 marks the drawer as counted, so the verdict rests on the variance given.
        const ShiftEntity shift{
            .declaredClosingCash = 1, .variance = c.variance, .status = "closed", .closingNotes = c.notes};
        EXPECT_EQ(verdictOf(shift).key, c.verdict) << c.variance.value_or(0);
    }
    // Nothing declared against an opening cash of 50 is not a shortage of 50.
    EXPECT_EQ(verdictOf({.openingCash = 50, .status = "closed"}).key, "notReconciled");
    EXPECT_EQ(verdictOf({.openingCash = 50, .status = "closed"}).color, ShiftColors::notReconciled);
    EXPECT_EQ(verdictOf({.status = "open"}).key, "activeShift");
    // The two code points isolate the number from the text around it, so that it keeps its
    // left-to-right order within Arabic.
    EXPECT_EQ(shiftNumberText({}), "\u2066#-\u2069");
}

TEST(ShiftViews, ACashMovementsDescriptionFollowsTheReasonRule)
{
    struct Case {
        bool required;
        std::optional<QString> reason;
        QString note;
        // The outer optional is empty when the input is refused, the inner one when it is accepted
        // without a description.
        std::optional<std::optional<QString>> stored;
    };
    const QString deposit = "Bank deposit";
    // With a reason required, a note alone is refused and "reasonOther" needs a note, which is
    // then stored by itself. A named reason can stand alone or take the note behind a dash.
    const Case cases[] = {
        {false, std::nullopt, "  ", std::optional<QString>{}},
        {false, std::nullopt, " Float ", std::optional<QString>{"Float"}},
        {true, std::nullopt, "Friday", std::nullopt},
        {true, "reasonOther", " ", std::nullopt},
        {true, "reasonOther", " Tips ", std::optional<QString>{"Tips"}},
        {true, "reasonBankDeposit", "", std::optional<QString>{deposit}},
        {true, "reasonBankDeposit", "Friday", std::optional<QString>{deposit + " — Friday"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cashMovementDescription(c.required, c.reason, deposit, c.note), c.stored) << c.note.toStdString();

    EXPECT_THAT(cashMovementReasonKeys(true), testing::SizeIs(3));
    EXPECT_EQ(cashMovementReasonKeys(false).last(), "reasonOther");
    EXPECT_EQ(expenseCategoryLabel("supplies", "ar"), "مشتريات");
    EXPECT_EQ(expenseCategoryLabel("transport", "en"), "Transport");
    // An unknown category is shown by its stored key.
    EXPECT_EQ(expenseCategoryLabel("flowers", "ar"), "flowers");
}

TEST(ShiftViews, ReadTheCountedPiecesBackFromTheNotes)
{
    const auto cash = countedCashOf(
        R"(Till short
[DENOMINATION]{"total":1001.5,"breakdown":{"0.5":3,"100.0":0,"500.0":2,"x":1,"1.0":-2}}
[CLOSED_BY]Sami)");
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->total, 1001.5);
    // The faces are text keys in the JSON and have to be sorted as numbers. The two valid ones
    // make up the stored total: 2 × 500 + 3 × 0.5 = 1001.5.
    const QList<CountedPiece> pieces{{500, 2}, {0.5, 3}, {0, 1}};
    EXPECT_EQ(cash->pieces, pieces) << "largest first, none of a count below one, an unreadable face as 0";

    // A total without pieces is still a count; JSON that is broken or no object is none.
    EXPECT_THAT(countedCashOf(R"([DENOMINATION]{"total":0,"breakdown":{"500.0":0}})")->pieces, testing::IsEmpty());
    EXPECT_FALSE(countedCashOf("[DENOMINATION]{broken"));
    EXPECT_FALSE(countedCashOf("[DENOMINATION][1,2]"));
    EXPECT_FALSE(countedCashOf(std::nullopt));
}

} // namespace
} // namespace vantrel::shift
