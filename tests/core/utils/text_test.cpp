/*
 * Checks the text, date and phone helpers against literal inputs and results. Search folding must
 * give one form for spellings a user would take as the same, and folding two texts together must
 * match folding them apart. Dates are built in the machine's local time zone, so the expectations
 * hold wherever the tests run. The phone cases cover both the number's own prefix and the country
 * given beside it.
 */
#include "core/utils/dates.h"
#include "core/utils/phone.h"
#include "core/utils/text.h"
#include "support/printers.h"

#include <QLineEdit>

#include <gmock/gmock.h>

namespace vantrel {
namespace {

qint64 secondsAt(int day, int hour, int minute)
{
    return QDateTime{QDate{2024, 3, day}, QTime{hour, minute}}.toSecsSinceEpoch();
}

TEST(Text, FoldsSpellingsThatASearchShouldNotTellApart)
{
    // Vowel marks and the stretching character vanish, runs of blanks shrink to one space and the
    // ends are trimmed.
    EXPECT_EQ(searchFold("  شَاوِرْمــا \t LARGE "), "شاورما large");
    // Alef forms with hamza become bare alef, teh marbuta becomes heh and alef maksura becomes
    // yeh.
    EXPECT_EQ(searchFold("أرز إدام قهوة حلوى"), "ارز ادام قهوه حلوي");
    // A mark alone between two spaces leaves one space; names beyond ASCII and Arabic keep their full case rules.
    EXPECT_EQ(searchFold("ـ Tea ـ\n\r ـ Cup ـ"), "tea cup");
    EXPECT_EQ(searchFold(" CRÈME\u00a0Brûlée "), "crème brûlée");
    EXPECT_EQ(searchFold("\u0130stanbul Kebab"), QString{"i\u0307stanbul kebab"});
    EXPECT_EQ(searchFold(" \t "), "");
}

TEST(Text, FoldsTwoTextsAsEachAloneWithWhatLiesBetween)
{
    const QString cases[][2] = {
        {"  شَاوِرْمــا ", " LARGE Tea "}, {"", ""},          {" \t ", "Cup"},
        {" CRÈME Brûlée", "كريمة"},     {"أرز", "Crème "}, {"\u0130stanbul", "\u0130zmir"},
    };
    // The separator must survive unfolded; as a newline inside one text it would have become a
    // space.
    for (const auto& [first, second] : cases)
        EXPECT_EQ(searchFold(first, u'\n', second), searchFold(first) + u'\n' + searchFold(second))
            << first.toStdString() << second.toStdString();
}

TEST(Text, TurnsDigitsIntoAsciiAsTheyAreTyped)
{
    // Both the Arabic and the Persian digit rows are converted, while the Arabic thousands mark
    // and letters stay.
    EXPECT_EQ(toAsciiDigits("٠١٢٣٤٥٦٧٨٩ ۰۱۲۳۴۵۶۷۸۹ ٬aب"), "0123456789 0123456789 ٬aب");

    QLineEdit field{"19"};
    field.setValidator(new AsciiDigitsFormatter{&field});
    field.setCursorPosition(1);
    // Inserted between 1 and 9, the text also has its Arabic decimal mark turned into a point. The
    // cursor moves from 1 to 4, past the three new characters.
    field.insert("٢٫٥");
    EXPECT_EQ(field.text(), "12.59");
    EXPECT_EQ(field.cursorPosition(), 4);
}

TEST(Text, PicksTheOtherNameWhenOneIsBlank)
{
    // Blankness is judged on the trimmed text, but the chosen name is returned with its spaces.
    EXPECT_EQ(pickName("ar", " شاي ", "Tea"), " شاي ");
    EXPECT_EQ(pickName("ar", "  ", "Tea"), "Tea");
    EXPECT_EQ(pickName("en", "شاي", ""), "شاي");
    EXPECT_EQ(pickName("fr", "شاي", "Tea"), "Tea");
}

TEST(Dates, FormatsLocalTimeAndAgesOrders)
{
    EXPECT_EQ(AppDateUtils::formatDateTime(secondsAt(5, 0, 7)), "05/03/2024 00:07");
    const QDateTime now = AppDateUtils::fromUnix(secondsAt(5, 12, 0));
    EXPECT_EQ(orderAgeSeconds(secondsAt(5, 11, 58), now), 120);
    // An order from the future, as with clocks that differ, has age zero, and so has one without a
    // time.
    EXPECT_EQ(orderAgeSeconds(secondsAt(5, 12, 1), now), 0);
    EXPECT_EQ(orderAgeSeconds(0, now), 0);
}

TEST(Dates, TheBoardKeepsTodayAndTheLastSixHours)
{
    // At one in the morning six hours reach back to 19:00 yesterday, and that very second still
    // counts.
    const QDateTime night = AppDateUtils::fromUnix(secondsAt(5, 1, 0));
    EXPECT_TRUE(isOnBoardWindow(secondsAt(4, 19, 0), night));
    EXPECT_FALSE(isOnBoardWindow(secondsAt(4, 18, 59), night));
    // Six hours before a moment half a second past the minute: an order of that minute's first second is out.
    EXPECT_FALSE(isOnBoardWindow(secondsAt(4, 19, 0), night.addMSecs(500)));
    EXPECT_TRUE(isOnBoardWindow(secondsAt(4, 19, 1), night.addMSecs(500)));
    // In the afternoon six hours reach back only to 09:00, so the start of today is the limit
    // instead.
    const QDateTime afternoon = AppDateUtils::fromUnix(secondsAt(5, 15, 0));
    EXPECT_TRUE(isOnBoardWindow(secondsAt(5, 0, 0), afternoon));
    EXPECT_FALSE(isOnBoardWindow(secondsAt(4, 23, 59), afternoon));
    // An order without a time is kept, not hidden.
    EXPECT_TRUE(isOnBoardWindow(0, afternoon));
}

TEST(Phone, ConvertsEveryWayOfTypingANumber)
{
    struct Case {
        QString typed, iso, international, shown;
    };
    // A recognised country code in the number beats the given country, and an unknown country
    // falls back to +966. "9661234" is too short to hold a code and a number, so it is read as
    // local and gets the prefix again. A number with a plus and a foreign code is shown as it is.
    const std::vector<Case> cases{
        {"0501234567", "SA", "+966501234567", "0501234567"},
        {"501234567", "XX", "+966501234567", "0501234567"},
        {"966501234567", "EG", "+966501234567", "0501234567"},
        {" 00966 (50) 123-4567", "SA", "+966501234567", "0501234567"},
        {"01012345678", "EG", "+201012345678", "01012345678"},
        {"201012345678", "EG", "+201012345678", "01012345678"},
        {"9661234", "SA", "+9669661234", "09661234"},
        {"+44 7700900123", "SA", "+447700900123", "+447700900123"},
        {"  ", "SA", "", ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PhoneHelper::toE164(each.typed, each.iso), each.international);
        EXPECT_EQ(PhoneHelper::toDisplayLocal(each.typed), each.shown);
    }
    EXPECT_EQ(PhoneHelper::toLocal(" +966501234567"), "501234567");
    EXPECT_EQ(PhoneHelper::detectCountryFromPhone("+249912345678"), "SD");
    // Without the plus the leading digits are not taken as a country code.
    EXPECT_EQ(PhoneHelper::detectCountryFromPhone("249912345678"), std::nullopt);
}

TEST(Phone, GuessesTheCountryFromTheCurrencyThenTheBranch)
{
    // The country name and the dialling code disagree on purpose, to show which is used first.
    const Json egypt{{"country", "Egypt "}, {"countryCode", 974}};
    EXPECT_EQ(PhoneHelper::detectCountry(egypt, "sdg"), "SD");
    // The first two letters of the currency are enough to find the country.
    EXPECT_EQ(PhoneHelper::detectCountry(egypt, "KWX"), "KW");
    // The dollar points to none of the known countries, so the branch decides, its name before its
    // code.
    EXPECT_EQ(PhoneHelper::detectCountry(egypt, "USD"), "EG");
    EXPECT_EQ(PhoneHelper::detectCountry({{"country", "Atlantis"}, {"countryCode", 974}}), "QA");
    EXPECT_EQ(PhoneHelper::detectCountry({{"phoneData", {{"country", "JO"}}}}), "JO");
    EXPECT_EQ(PhoneHelper::detectCountry(nullptr), "SA");
}

} // namespace
} // namespace vantrel
