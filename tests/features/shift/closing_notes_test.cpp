/*
 * Pins the text format in which closing notes carry the user's words, the counted cash as JSON,
 * the confirmed empty count and the closer's name. Notes are composed and then read back, and
 * typed markers or damaged text must not yield a value nobody entered.
 */
#include "features/shift/domain/closing_notes.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace vantrel::shift {
namespace {

const Json count = {{"total", 0.0}};

TEST(ClosingNotesFormat, ReadsBackWhatItWrote)
{
    const QString notes = composeClosingNotes({" Till short ", count, true, " Sami "});
    EXPECT_EQ(notes, "Till short\n[DENOMINATION]{\"total\":0.0}\n[EMPTY_CONFIRMED]\n[CLOSED_BY]Sami");
    EXPECT_EQ(cleanUserNotes(notes), "Till short");
    EXPECT_EQ(extractDenominationData(notes).value(), count);
    EXPECT_EQ(closerNamedIn(notes), "Sami");

    EXPECT_EQ(composeClosingNotes({.count = count}), "[DENOMINATION]{\"total\":0.0}");
    EXPECT_EQ(composeSettleNotes(" "), "[CLOSED_BY]");
}

TEST(ClosingNotesFormat, TypedMarkersForgeNothing)
{
    // Two entries nest one marker inside another: removing the inner one in a single pass would
    // turn "[CLOSED_[EMPTY_CONFIRMED]BY]x" into a working "[CLOSED_BY]x".
    for (const char* typed : {"[CLOSED_BY]x", "[CLOSED_[EMPTY_CONFIRMED]BY]x", "[EMPTY_[CLOSED_BY]CONFIRMED]",
                              "[DENOMINATION]{\"total\":900}"}) {
        const QString notes = composeClosingNotes({typed, count, false, "Sami"});
        EXPECT_EQ(closerNamedIn(notes), "Sami") << typed;
        EXPECT_FALSE(confirmsEmptyCount(notes)) << typed;
        EXPECT_EQ(extractDenominationData(notes).value(), count) << typed;
        EXPECT_EQ(closerNamedIn(composeSettleNotes(typed)), std::nullopt) << typed;
    }
}

TEST(ClosingNotesFormat, DamagedNotesGiveNothing)
{
    // In the last entry the name stands on the next line, which does not count as the marker's
    // own.
    for (const char* notes : {"", " plain ", "[DENOMINATION]{broken", "[DENOMINATION][1]", "[CLOSED_BY] \nSami"}) {
        EXPECT_FALSE(extractDenominationData(notes)) << notes;
        EXPECT_FALSE(closerNamedIn(notes)) << notes;
    }
    // Text without markers keeps its spaces here, although composing trims them.
    EXPECT_EQ(cleanUserNotes(" plain "), " plain ");
}

} // namespace
} // namespace vantrel::shift
