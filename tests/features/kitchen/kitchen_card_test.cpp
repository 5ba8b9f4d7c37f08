/*
 * Lays out kitchen ticket cards without a window and checks their sizes, their areas and the text
 * read aloud for them. Orders start as JSON and pass through parseOrder, so the cards get the same
 * defaults as orders from the office. Units, direction and language come from the shared
 * Look::main(), which has to be set before a card is built or its text is asked for.
 */
#include "core/localization/text.h"
#include "core/theme/look.h"
#include "features/kitchen/data/kitchen_remote_data_source.h"
#include "features/kitchen/presentation/widgets/kitchen_ticket_card.h"
#include "features/orders/presentation/order_labels.h"

#include <gtest/gtest.h>

namespace vantrel::kitchen {
namespace {

/// A card laid out in the main window's look, at a desktop's size.
class KitchenCard : public testing::Test {
protected:
    KitchenCard()
    {
        Look::main().setWindowSize({1280, 800});
        Look::main().setLanguage("en");
    }
    // Look::main() outlives the test, so a test that switched to Arabic must not leave that
    // language to the next one.
    ~KitchenCard() override { Look::main().setLanguage("en"); }

    static KitchenTicketCard::Inputs inputsOf(const Json& order, bool hasAction = true)
    {
        return {.order = parseOrder(order), .boardNumber = 3, .hasAction = hasAction};
    }

    static QString spoken(const Json& order, bool showBranch = false)
    {
        KitchenTicketCard::Inputs inputs = inputsOf(order);
        inputs.showBranch = showBranch;
        return KitchenTicketCard::spoken(inputs, Look::main().language());
    }
};

// The bare "garlic" and the blank notes are there to be left out: neither appears in the spoken
// text. Tests that need another order change a copy.
const Json shawarma{{"_id", "o1"},
                    {"orderId", 151},
                    {"time", 100},
                    {"items",
                     {{{"nameEN", "Chicken shawarma"},
                       {"nameAR", "شاورما دجاج"},
                       {"quantity", 2},
                       {"addons", {{{"nameEN", "Cheese"}}, "garlic", {{"nameEN", "Pickles"}}}},
                       {"notes", "   "}}}}};

TEST_F(KitchenCard, TakesItsCompactSizesBelowTwoHundredAndSixtyUnits)
{
    // The limit is exclusive: a card one pixel narrower is compact, one exactly at the edge is
    // not.
    const int edge = qRound(KitchenTicketCard::compactBelow.px());
    const KitchenTicketCard narrow{inputsOf(shawarma), edge - 1};
    const KitchenTicketCard wide{inputsOf(shawarma), edge};
    EXPECT_TRUE(narrow.isCompact());
    EXPECT_FALSE(wide.isCompact());
    EXPECT_LT(wide.button().height(), 105);
    EXPECT_GT(wide.button().height(), narrow.button().height());
}

TEST_F(KitchenCard, SaysWhatItShows)
{
    // The order has no type, so it is read as a menu order for pickup.
    EXPECT_EQ(spoken(shawarma), "#151, #3, #o1, " + tr("menu")() + ", " +
                                    tr(*orders::orderTypeKey(QString{"pickup"}))() +
                                    ", 2× Chicken shawarma شاورما دجاج + Cheese + Pickles, " + tr("startPreparing")());

    // When the order's number equals its id, the id is not said a second time.
    Json sameIds = shawarma;
    sameIds["orderId"] = "o1";
    EXPECT_FALSE(spoken(sameIds).contains("#o1, #3, #o1"));
    // Without a number the id takes its place at the front, again said once.
    sameIds.erase("orderId");
    EXPECT_TRUE(spoken(sameIds).startsWith("#o1, #3, " + tr("menu")()));

    Json table = shawarma;
    // The table is named by its tableId, not by the name "Window".
    table["dineIn"] = {{"table", {{"name", "Window"}}}, {"tableId", "t7"}};
    EXPECT_TRUE(spoken(table).contains(", " + tr("table")() + " t7, ")) << spoken(table).toStdString();
    table["dineIn"]["floor"] = {{"number", 2}};
    EXPECT_TRUE(spoken(table).contains(tr("floor")() + " 2 · " + tr("table")() + " t7"));

    Json branch = shawarma;
    // A blank Arabic name counts as missing, so the English one is used even when the language is
    // Arabic.
    branch["branch"] = {{"_id", "b1"}, {"nameAR", "  "}, {"nameEN", "Olaya"}};
    EXPECT_FALSE(spoken(branch, false).contains("Olaya"));
    Look::main().setLanguage("ar");
    EXPECT_TRUE(spoken(branch, true).contains("Olaya"));
    // With the Arabic comma between its parts, where a reader pauses.
    EXPECT_TRUE(spoken(shawarma).startsWith("#151، #3، #o1، ")) << spoken(shawarma).toStdString();
}

TEST_F(KitchenCard, InAGridCellALongOrderScrollsAboveItsButton)
{
    Json longOrder = shawarma;
    for (int line = 0; line < 8; ++line)
        longOrder["items"].push_back({{"nameEN", "Dish " + std::to_string(line)}, {"quantity", 1}});
    KitchenTicketCard::Inputs cell = inputsOf(longOrder);
    cell.fitContent = false;
    // A fixed cell does not grow with its nine items. The button's bottom stays 16 above the
    // cell's edge, at 284, and what does not fit above it becomes overflow to scroll.
    cell.cellHeight = 300;

    const KitchenTicketCard card{cell, 324};
    EXPECT_EQ(card.height(), 300);
    EXPECT_GT(card.overflow(), 0);
    EXPECT_DOUBLE_EQ(card.button().bottom(), 300 - 16);
    EXPECT_LT(card.contentArea().bottom(), card.button().top());

    // Left to fit its content, the same order makes a taller card with nothing to scroll.
    const KitchenTicketCard fitting{inputsOf(longOrder), 324};
    EXPECT_EQ(fitting.overflow(), 0);
    EXPECT_GT(fitting.height(), 300);

    // Without an action there is no button, and the content takes its room down to the same 284.
    cell.hasAction = false;
    const KitchenTicketCard waiters{cell, 324};
    EXPECT_TRUE(waiters.button().isEmpty());
    EXPECT_DOUBLE_EQ(waiters.contentArea().bottom(), 300 - 16);
}

TEST_F(KitchenCard, PutsTheTimerBesideTheNumberAtTheCardsEnd)
{
    const KitchenTicketCard card{inputsOf(shawarma), 700};
    const QRectF place{0, 0, 700, double(card.height())};
    EXPECT_EQ(card.height(), KitchenTicketCard(inputsOf(shawarma), 700).height());
    // The timer's area is given within the rectangle the card is drawn in. On a 700 wide card the
    // middle is 350, so the end is the right half in English and the left half in Arabic.
    EXPECT_TRUE(place.contains(card.timerArea(place)));
    // Beside the number, at the card's end.
    EXPECT_GT(card.timerArea(place).left(), 350);
    Look::main().setLanguage("ar");
    const KitchenTicketCard arabic{inputsOf(shawarma), 700};
    EXPECT_LT(arabic.timerArea(place).right(), 350);
}

} // namespace
} // namespace vantrel::kitchen
