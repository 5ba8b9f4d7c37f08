/*
 * Drives the kit's item list through the standard item view and model interfaces. Most tests put
 * their rows in a `Var`, whose value the list's callbacks read. A test sets new rows, lets the
 * state settle and compares the model's signals, ids and current row, or the ids that the paint
 * callback noted. Tests on one plain list share a fixture that builds it and records taps, long
 * presses and loads, while the rest build lists of their own for grids, keys, opaque rows and
 * scrolled pages. Those that count paints clear their record just before the change they measure,
 * or else rely on a list that was hidden until then.
 */
#include "kit_fixture.h"

#include "shared/kit/item_list.h"
#include "shared/kit/painting.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace vantrel::test {
namespace {

// The id tells which row an entry is from one state to the next. An entry with the same id and
// another text counts as the same row changed, not as one row leaving and another joining.
struct Entry {
    QString id;
    QString text;

    bool operator==(const Entry&) const = default;
};

// The end is left out: `entries(0, 3)` gives the ids "0", "1" and "2", and equal ends give an
// empty list.
QList<Entry> entries(int from, int to)
{
    QList<Entry> list;
    for (int i = from; i < to; ++i)
        list.append({QString::number(i), "Entry " + QString::number(i)});
    return list;
}

/// A list of entries on the kit's list, with what it was asked to do.
class ItemListTest : public Kit {
protected:
    void showList(QList<Entry> initial)
    {
        // The rows are set before the list is built, so it starts with them and later signals come
        // only from what the test changes.
        shown.set(std::move(initial));
        show(ItemList{{.label = "Entries",
                       .count = [this] { return shown().size(); },
                       .describe = [this](qsizetype i) { return ItemList::Row{shown()[i].id, shown()[i].text}; },
                       .heightOf = [](qsizetype, int) { return 40; },
                       .paint =
                           [this](QPainter& painter, const QRectF& area, qsizetype i) {
                               // Notes a row each time it is painted, repeats included, so tests
                               // clear the record before the paint they want to measure.
                               painted.append(shown()[i].id);
                               paintText(painter, area, shown()[i].text, {});
                           },
                       .onTap = [this](qsizetype i) { tapped.append(shown()[i].id); },
                       .onLongPress = [this](qsizetype i) { held.append(shown()[i].id); },
                       .loadMore = {.available = [this] { return more(); }, .onLoad = [this] { ++loads; }},
                       .empty = Label{"Nothing yet"}}}
                 .named("entries"));
    }

    // Casts to a reference, so a widget of that name that is not an item view throws here instead
    // of giving a null pointer later.
    QAbstractItemView& list() { return dynamic_cast<QAbstractItemView&>(waitFor("entries")); }
    QString idAt(int row) { return list().model()->index(row, 0).data(ItemList::idRole).toString(); }
    // Empty when there is no current row, because an invalid index has no data.
    QString current() { return list().currentIndex().data(ItemList::idRole).toString(); }
    void click(int row)
    {
        // `visualRect` is in the viewport's coordinates, so the tap has to go to the viewport and
        // not to the view around it.
        tapAt(*list().viewport(), list().visualRect(list().model()->index(row, 0)).center());
        settle();
    }

    Var<QList<Entry>> shown;
    // While this is false the list has no footer, and its row count equals the number of entries.
    Var<bool> more{false};
    QStringList painted;
    QStringList tapped;
    QStringList held;
    int loads = 0;
};

// With 2,000 rows of 40 pixels the list is 80,000 high, so painting rows out of sight would show
// at once in the count.
TEST_F(ItemListTest, PaintsOnlyTheRowsInSightAndNamesEachForScreenReaders)
{
    showList(entries(0, 2'000));
    painted.clear();
    list().viewport()->repaint();
    // The bounds are loose because the window's height decides how many rows are in sight. Forty
    // rows would need 1,600 pixels.
    EXPECT_GT(painted.size(), 5);
    EXPECT_LT(painted.size(), 40);
    EXPECT_EQ(painted.first(), "0");

    // The bar counts in pixels: 1,000 rows of 40 lie above this position, so row 1000 is the first
    // one painted.
    list().verticalScrollBar()->setValue(40 * 1'000);
    painted.clear();
    list().viewport()->repaint();
    EXPECT_EQ(painted.first(), "1000");

    EXPECT_EQ(list().accessibleName(), "Entries");
    // The name comes from what the list describes and not from what was painted, so row 0 can be
    // read even while it is scrolled out of sight.
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(&list());
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->child(0)->text(QAccessible::Name), "Entry 0");
}

// Checks two things across updates: that rows are inserted and removed around the ones that stay,
// and that the current row moves to a sensible neighbour when its own entry leaves.
TEST_F(ItemListTest, RowsThatStayKeepTheirPlaceAndTheFocusMovesOnToTheNextRow)
{
    showList(entries(0, 10));
    list().setFocus();
    list().setCurrentIndex(list().model()->index(4, 0));
    // A persistent index follows its row through insertions and removals but is lost in a reset,
    // so it shows that the row itself was kept.
    const QPersistentModelIndex kept = list().model()->index(7, 0);
    int resets = 0;
    QObject::connect(list().model(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    QList<Entry> next = entries(0, 10);
    // The later row is removed first, so that the index of the earlier one still holds. After the
    // two additions the ids run new, 1, 2, 3, 5, between, 6 and on to 9.
    next.remove(4);
    next.remove(0);
    next.prepend({"new", "Entry new"});
    next.insert(5, {"between", "Entry between"});
    shown.set(next);
    settle();
    EXPECT_EQ(resets, 0);
    // The current entry "4" is gone, so the focus is on the one that followed it.
    EXPECT_EQ(current(), "5");
    EXPECT_EQ(kept.data(ItemList::idRole), "7");
    EXPECT_EQ(idAt(0), "new");
    EXPECT_EQ(idAt(5), "between");

    // Moved rows start the list afresh, and still the focus finds its row.
    shown.set({{"9", "Entry 9"}, {"5", "Entry 5"}, {"1", "Entry 1"}});
    settle();
    EXPECT_EQ(current(), "5");
    // "5" leaves and "1" comes after it, so "1" becomes current.
    shown.set({{"9", "Entry 9"}, {"1", "Entry 1"}});
    settle();
    EXPECT_EQ(current(), "1");
    // Nothing follows "1" when it leaves, so the focus falls back to the last row that is left.
    shown.set({{"9", "Entry 9"}});
    settle();
    EXPECT_EQ(current(), "9");
}

// Appending a page must not disturb the rows before it. An id that occurs twice must not merge two
// rows or make one stand for the other.
TEST_F(ItemListTest, RowsJoiningAfterTheOthersLeaveThemBeAndARepeatedIdIsMarked)
{
    showList(entries(0, 10));
    int resets = 0;
    int removals = 0;
    QObject::connect(list().model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(list().model(), &QAbstractItemModel::rowsRemoved, [&] { ++removals; });
    const QPersistentModelIndex kept = list().model()->index(7, 0);

    shown.set(entries(0, 20));
    settle();
    EXPECT_EQ(list().model()->rowCount(), 20);
    EXPECT_EQ(idAt(15), "15");
    EXPECT_EQ(kept.data(ItemList::idRole), "7");
    // Both counts are zero or more, so a sum of 0 means that there was neither a reset nor a
    // removal.
    EXPECT_EQ(resets + removals, 0);

    // A page that repeats a row shown already, as a list read while orders arrive can: both stay, told apart.
    QList<Entry> repeated = entries(0, 20);
    repeated.append(Entry{"3", "Entry 3 again"});
    shown.set(repeated);
    settle();
    ASSERT_EQ(list().model()->rowCount(), 21);
    EXPECT_EQ(idAt(3), "3");
    // What id the repeated row gets is left open; it must only differ from the one already in use,
    // so that the two can be told apart. Its text is shown unchanged.
    EXPECT_NE(idAt(20), "3");
    EXPECT_EQ(list().model()->index(20, 0).data(Qt::DisplayRole), "Entry 3 again");
    EXPECT_EQ(kept.data(ItemList::idRole), "7");
}

// Takes rows from the end, the middle and the start in one update and changes the text of one that
// stays. The model has to report exactly that, without a reset.
TEST_F(ItemListTest, RowsLeavingFromAnywhereLeaveTheOthersBeAndTheirChangesShow)
{
    showList(entries(0, 10));
    int resets = 0;
    QList<std::pair<int, int>> removed;
    QList<int> relabelled;
    QObject::connect(list().model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(list().model(), &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) { removed.append({first, last}); });
    QObject::connect(list().model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex&) { relabelled.append(from.row()); });
    const QPersistentModelIndex kept = list().model()->index(7, 0);

    QList<Entry> next = entries(0, 10);
    // Removing from the back keeps the earlier indexes right. What stays is 1, 2, 5, 6 and 7, so
    // `next[1]` is the entry "2".
    next.remove(8, 2);
    next.remove(3, 2);
    next.remove(0);
    next[1].text = "Entry 2 changed";
    shown.set(next);
    settle();
    EXPECT_EQ(resets, 0);
    // The removals arrive from the end to the start, so each range is still in the numbering of
    // the old list: 8 to 9, 3 to 4, then 0. Front to back, every range after the first would be
    // shifted by the rows already gone.
    EXPECT_EQ(removed, (QList<std::pair<int, int>>{{8, 9}, {3, 4}, {0, 0}}));
    // The changed row is reported by its new number: "2" was row 2 and is row 1 once "0" has left.
    EXPECT_EQ(relabelled, QList<int>{1});
    ASSERT_EQ(list().model()->rowCount(), 5);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(idAt(row), next[row].id);
    EXPECT_EQ(list().model()->index(1, 0).data(Qt::DisplayRole), "Entry 2 changed");
    EXPECT_EQ(kept.data(ItemList::idRole), "7");

    // Fewer rows, one of them never shown: not rows leaving, and the list still follows.
    shown.set({{"1", "Entry 1"}, {"new", "Entry new"}});
    settle();
    ASSERT_EQ(list().model()->rowCount(), 2);
    EXPECT_EQ(idAt(0), "1");
    EXPECT_EQ(idAt(1), "new");
}

// While hidden, the list leaves its model alone. On being shown it goes straight to the latest
// rows, without passing through the states between.
TEST_F(ItemListTest, AListHiddenInAShownWindowFollowsItsRowsOnceShownAgain)
{
    showList(entries(0, 10));
    QAbstractItemView& view = list();
    QAbstractItemModel& rows = *view.model();
    view.hide();
    settle();
    int changes = 0;
    // The signals for rows leaving and joining have the same signature, so one loop connects them
    // both. The one for changed data takes other arguments and is connected on its own.
    for (const auto signal : {&QAbstractItemModel::rowsRemoved, &QAbstractItemModel::rowsInserted})
        QObject::connect(&rows, signal, [&] { ++changes; });
    QObject::connect(&rows, &QAbstractItemModel::dataChanged, [&] { ++changes; });

    // As a lane behind another tab: its rows change twice while it is out of sight, and it follows neither.
    shown.set(entries(0, 6));
    settle();
    // The second state drops "0" and changes the text of "1", so after catching up both the ids
    // and the text must come from this state and not from the first.
    QList<Entry> next = entries(1, 6);
    next[0].text = "Entry 1 changed";
    shown.set(next);
    settle();
    EXPECT_EQ(changes, 0);

    view.show();
    settle();
    ASSERT_EQ(rows.rowCount(), 5);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(idAt(row), next[row].id);
    EXPECT_EQ(rows.index(0, 0).data(Qt::DisplayRole), "Entry 1 changed");

    // Shown, it follows each change again.
    shown.set(entries(1, 3));
    settle();
    EXPECT_EQ(rows.rowCount(), 2);
}

// A tap belongs to the entry that was pressed, not to the place on the screen. The footer is a row
// of the model too, but has an action of its own.
TEST_F(ItemListTest, ATapFollowsTheRowPressedAndTheFooterLoadsMore)
{
    showList(entries(0, 3));
    click(1);
    list().setFocus();
    list().setCurrentIndex(list().model()->index(2, 0));
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(tapped, QStringList({"1", "2"}));

    // The row under the finger changed between press and release: nothing is tapped.
    const QPoint middle = list().visualRect(list().model()->index(1, 0)).center();
    QTest::mousePress(list().viewport(), Qt::LeftButton, {}, middle);
    // "1" leaves and "2" moves up under the pointer. Tapping by position would now activate an
    // entry that the user did not press.
    shown.set({{"0", "Entry 0"}, {"2", "Entry 2"}});
    settle();
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(tapped.size(), 2);

    EXPECT_EQ(list().model()->rowCount(), 2);
    // The footer takes the row after the last entry, so two entries give three rows and the footer
    // is at index 2.
    more.set(true);
    settle();
    ASSERT_EQ(list().model()->rowCount(), 3);
    EXPECT_EQ(list().model()->index(2, 0).data(Qt::AccessibleTextRole), said("loadMore"));
    // Leads to `onLoad` and not to `onTap`, which would look up an entry at index 2 that does not
    // exist.
    click(2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(tapped.size(), 2);

    // `more` is still true here, yet the model has no rows: without entries the footer goes as
    // well, and the text for an empty list takes its place.
    shown.set({});
    settle();
    EXPECT_EQ(list().model()->rowCount(), 0);
    waitForText("Nothing yet");
}

// Four inputs are covered here: a press held long enough, a right click, the menu key, and presses
// that must not count as held. The test moves the clock itself, so the limit can be checked to the
// millisecond.
TEST_F(ItemListTest, AHeldPressARightClickOrTheMenuKeyIsALongPressAndTapsNothing)
{
    showList(entries(0, 3));
    // Adds the footer as row 3 under the three entries, for the checks at the end.
    more.set(true);
    settle();
    const auto middleOf = [&](int row) { return list().visualRect(list().model()->index(row, 0)).center(); };

    QTest::mousePress(list().viewport(), Qt::LeftButton, {}, middleOf(1));
    // The limit is 500 ms: nothing happens at 499, and one more millisecond reports the press
    // while the button is still down.
    clock.advance(499ms);
    EXPECT_TRUE(held.isEmpty());
    clock.advance(1ms);
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, middleOf(1));
    EXPECT_EQ(held, QStringList{"1"});
    EXPECT_TRUE(tapped.isEmpty()) << "the release of a long press is no tap";

    // A short press is a tap, and a press that slides off its row holds nothing.
    QTest::mousePress(list().viewport(), Qt::LeftButton, {}, middleOf(0));
    clock.advance(200ms);
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, middleOf(0));
    QTest::mousePress(list().viewport(), Qt::LeftButton, {}, middleOf(0));
    // Moving from row 0 to row 2 ends the press altogether: after a full second nothing is held,
    // and the release taps neither row.
    QTest::mouseMove(list().viewport(), middleOf(2));
    clock.advance(1s);
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, middleOf(2));
    EXPECT_EQ(tapped, QStringList{"0"});
    EXPECT_EQ(held, QStringList{"1"});

    QContextMenuEvent rightClick{QContextMenuEvent::Mouse, middleOf(2), list().viewport()->mapToGlobal(middleOf(2))};
    QApplication::sendEvent(list().viewport(), &rightClick);
    list().setFocus();
    list().setCurrentIndex(list().model()->index(0, 0));
    // An event from the keyboard carries no useful position and goes to the view itself, so the
    // row has to come from the current index, which was just set to 0.
    QContextMenuEvent menuKey{QContextMenuEvent::Keyboard, {}, list().mapToGlobal(QPoint{})};
    QApplication::sendEvent(&list(), &menuKey);
    EXPECT_EQ(held, QStringList({"1", "2", "0"}));

    // The footer has no long press.
    QContextMenuEvent onFooter{QContextMenuEvent::Mouse, middleOf(3), list().viewport()->mapToGlobal(middleOf(3))};
    QApplication::sendEvent(list().viewport(), &onFooter);
    QTest::mousePress(list().viewport(), Qt::LeftButton, {}, middleOf(3));
    clock.advance(1s);
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, middleOf(3));
    EXPECT_EQ(held.size(), 3);
    // The right click on the footer loads nothing. The press held on it is no long press either,
    // so its release counts as an ordinary tap and loads once.
    EXPECT_EQ(loads, 1);
}

} // namespace
} // namespace vantrel::test

namespace vantrel::test {
namespace {

// A row that paints its own buttons has to know where in it the tap fell, so the callback gets the
// point and the row's area in the same coordinates.
TEST_F(Kit, AListRowWithButtonsLearnsWhereItWasTappedAndTakesKeys)
{
    struct Tap {
        qsizetype row;
        QPointF at;
        QRectF area;
    };
    QList<Tap> taps;
    QList<int> keys;
    show(ItemList{{.label = "Rows",
                   .count = [] { return qsizetype{3}; },
                   .describe = [](qsizetype i) { return ItemList::Row{QString::number(i), "Row"}; },
                   .heightOf = [](qsizetype, int) { return 50; },
                   .paint = [](QPainter&, const QRectF&, qsizetype) {},
                   .onTapAt = [&](qsizetype row, QPointF at, const QRectF& area) { taps.append({row, at, area}); },
                   .onKey =
                       [&](qsizetype row, const QKeyEvent& key) {
                           keys.append(int(row));
                           // True tells the list that the key has been used. Delete therefore
                           // stops here and activates nothing, while Return goes on to activate
                           // the row.
                           return key.key() == Qt::Key_Delete;
                       }}}
             .named("rows"));
    auto& list = dynamic_cast<QAbstractItemView&>(waitFor("rows"));
    const QRect second = list.visualRect(list.model()->index(1, 0));
    // A point 7 to the right and 9 down from the corner, so that neither the corner nor the middle
    // of the row could pass for it.
    tapAt(*list.viewport(), second.topLeft() + QPoint{7, 9});
    ASSERT_THAT(taps, testing::SizeIs(1));
    EXPECT_EQ(taps[0].row, 1);
    EXPECT_EQ(taps[0].area, QRectF{second});
    EXPECT_EQ(taps[0].at, QPointF(second.topLeft() + QPoint{7, 9}));

    list.setFocus();
    list.setCurrentIndex(list.model()->index(2, 0));
    press(Qt::Key_Delete);
    EXPECT_EQ(keys, QList<int>{2});
    EXPECT_THAT(taps, testing::SizeIs(1));
    press(Qt::Key_Return);
    ASSERT_THAT(taps, testing::SizeIs(2)) << "a key the row does not use still activates it";
    // A tap made with a key has no place on the row. Its point lies outside the area, so a row
    // that compares it with its buttons' places hits none of them.
    EXPECT_FALSE(taps[1].area.contains(taps[1].at));
}

// Ten cards in three columns make three full lines and one line with a single card. Language and
// direction are set before the grid is built.
TEST_F(Kit, AGridFlowsItsRowsIntoEqualCellsAndPaintsEveryCellInSightAlsoInArabic)
{
    setLanguage("ar");
    QList<int> widths;
    QStringList painted;
    show(Scroll{ItemList{{.label = "Cards",
                          .count = [] { return qsizetype{10}; },
                          .describe = [](qsizetype i) { return ItemList::Row{QString::number(i), "Card"}; },
                          .heightOf =
                              [&](qsizetype, int width) {
                                  // Notes the widths the list asks about, to show that a card is
                                  // measured at the width of its cell and not at that of the whole
                                  // list.
                                  widths.append(width);
                                  return 100;
                              },
                          .paint = [&](QPainter&, const QRectF&, qsizetype i) { painted.append(QString::number(i)); },
                          .fitsContent = true,
                          .columns = [](int) { return 3; }}}
                    .named("cards")});
    auto& list = dynamic_cast<QAbstractItemView&>(waitFor("cards"));
    const auto cell = [&](int row) { return list.visualRect(list.model()->index(row, 0)); };

    // Three to a line, the first at the right in Arabic.
    EXPECT_EQ(cell(1).top(), cell(0).top());
    EXPECT_EQ(cell(3).top(), cell(0).bottom() + 1);
    EXPECT_GT(cell(0).left(), cell(1).left());
    EXPECT_EQ(cell(0).width(), (list.width() - 1) / 3);
    EXPECT_THAT(widths, testing::Contains(cell(0).width()));
    // Index 9 is alone on the fourth line, under three lines of 100 each.
    EXPECT_EQ(cell(9).top(), 3 * 100);

    painted.clear();
    // The area to paint spans two neighbouring cells of the middle line. Stopping at the first
    // cell found, or looking for the cells from left to right, would leave one of them out in a
    // mirrored grid.
    list.viewport()->repaint(cell(4).united(cell(5)));
    EXPECT_THAT(painted, testing::IsSupersetOf({"4", "5"}));

    // Each arrow goes the way it points: left along the line to the next card, right back.
    list.setFocus();
    // From 0, left goes to 1 and on to 2, and right comes back to 1. Down then adds a full line of
    // three and ends at 4.
    list.setCurrentIndex(list.model()->index(0, 0));
    press(Qt::Key_Left);
    EXPECT_EQ(list.currentIndex().row(), 1);
    press(Qt::Key_Left);
    press(Qt::Key_Right);
    EXPECT_EQ(list.currentIndex().row(), 1);
    press(Qt::Key_Down);
    EXPECT_EQ(list.currentIndex().row(), 4);
}

// Every row is replaced at once on a page that is already laid out. Measuring the rows first at
// another width, such as that of the narrower heading, would cost a second layout and could paint
// them twice.
TEST_F(Kit, ANewPageOfRowsInAScrolledPageIsMeasuredAtItsOwnWidthAndPaintedOnce)
{
    Var<QList<Entry>> shown{entries(0, 30)};
    QSet<int> widths;
    QStringList painted;
    show(Scroll{Column{Label{"A heading of a few words, narrower than the page"},
                       ItemList{{.label = "Entries",
                                 .count = [&] { return shown().size(); },
                                 .describe = [&](qsizetype i) { return ItemList::Row{shown()[i].id, shown()[i].text}; },
                                 .heightOf =
                                     [&](qsizetype, int width) {
                                         widths.insert(width);
                                         return 40;
                                     },
                                 .paint = [&](QPainter&, const QRectF&, qsizetype i) { painted.append(shown()[i].id); },
                                 .fitsContent = true}}
                           .named("entries")}});
    auto& list = dynamic_cast<QAbstractItemView&>(waitFor("entries"));

    // Forgets the first layout, so that the set holds only the widths at which the new rows are
    // measured.
    widths.clear();
    painted.clear();
    shown.set(entries(30, 60));
    // The state's turn, the layouts' and the paints they ask for, as a frame of the running program has them.
    for (int pass = 0; pass < 6; ++pass)
        QCoreApplication::sendPostedEvents();
    settle();
    EXPECT_EQ(widths, QSet<int>{list.width()}) << "no row is laid out at a width it is never shown at";
    // "30" is the first of the new rows and in sight, so a second paint of the list would raise
    // its count to 2.
    EXPECT_EQ(painted.count("30"), 1) << "the rows in sight are painted once";
}

/// Thirty entries on a list as high as its rows, with what it painted. A tap on an entry takes it away, and the list
/// shrinks.
struct Shrinking {
    Var<QList<Entry>> shown{entries(0, 30)};
    QStringList painted;

    // The callbacks keep a pointer to this object, so it has to outlive the shown list and must
    // not be moved while the list is in use.
    Node list()
    {
        return ItemList{{.label = "Entries",
                         .count = [this] { return shown().size(); },
                         .describe = [this](qsizetype i) { return ItemList::Row{shown()[i].id, shown()[i].text}; },
                         .heightOf = [](qsizetype, int) { return 40; },
                         .paint = [this](QPainter&, const QRectF&, qsizetype i) { painted.append(shown()[i].id); },
                         .onTap =
                             [this](qsizetype i) {
                                 // Works on a copy and sets it back, so readers hear of one
                                 // change, from the complete old list to the complete new one.
                                 QList<Entry> rest = shown();
                                 rest.removeAt(i);
                                 shown.set(rest);
                             },
                         .fitsContent = true}};
    }
};

/// A click at `at` in `widget`, then the state's turn, the layouts' and the paints they ask for, as a frame of the
/// running program has them.
void clickAndPaint(const QWidget& widget, QPoint at)
{
    // The click goes to the window and not to the widget, so it takes the same way through the
    // window to the widget as a real one. The point is given in the widget's coordinates and
    // mapped to the window's.
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window(), at));
    for (int pass = 0; pass < 6; ++pass)
        QCoreApplication::sendPostedEvents();
    settle();
}

// A row may declare part of its area as covered by opaque paint, and the list then leaves the
// background out there. The two regions gathered here must fill the viewport together without
// overlapping.
TEST_F(Kit, AnOpaqueListPaintsItsBackgroundOnlyWhereItsRowsDoNotCoverIt)
{
    QRegion underRows;
    QRegion covered;
    show(ItemList{{.label = "Entries",
                   .count = [] { return 20; },
                   .describe = [](qsizetype i) { return ItemList::Row{QString::number(i), "Entry"}; },
                   .heightOf = [](qsizetype, int) { return 40; },
                   .paint = [](QPainter& painter, const QRectF& area,
                               qsizetype) { painter.fillRect(area.adjusted(8, 4, -8, -4), Qt::red); },
                   .background = [&](QPainter&, const QRect& area) { underRows += area; },
                   // Every other row covers its middle.
                   .covers =
                       [&](QPainter&, const QRectF& area, qsizetype index) {
                           // Even rows declare just the rectangle that they fill with red, and
                           // their edges still need the background. Odd rows paint the same but
                           // declare nothing, so the background has to lie under all of them.
                           const QRegion middle = index % 2 ? QRegion{} : QRegion{area.toRect().adjusted(8, 4, -8, -4)};
                           covered += middle;
                           return middle;
                       }}}
             .named("entries"));
    auto& list = dynamic_cast<QAbstractItemView&>(waitFor("entries"));
    // Drops what was gathered while the list was first shown, so that both regions come from the
    // one full repaint that follows.
    underRows = covered = {};
    list.viewport()->repaint();
    // With nothing covered, the check for an overlap would pass without showing anything.
    ASSERT_FALSE(covered.isEmpty());
    EXPECT_TRUE((underRows & covered).isEmpty());
    // Together the regions leave no bare pixel, which on an opaque widget would show whatever was
    // there before.
    EXPECT_EQ(underRows | covered, QRegion{list.viewport()->rect()});
}

// The tap removes "0", so the list gets 40 lower and the page has to be laid out again. Row "3" is
// in sight before and after, and a second frame for the new layout would paint it twice.
TEST_F(Kit, ATapThatShrinksAListPaintsTheRowsInSightOnce)
{
    Shrinking entries;
    show(Scroll{Column{entries.list().named("entries")}});
    auto& list = dynamic_cast<QAbstractItemView&>(waitFor("entries"));
    entries.painted.clear();
    clickAndPaint(*list.viewport(), list.visualRect(list.model()->index(0, 0)).center());
    // Makes sure that the tap hit a row, since a missed one would leave nothing to measure.
    ASSERT_EQ(list.model()->rowCount(), 29);
    EXPECT_EQ(entries.painted.count("3"), 1) << "the page laid out anew is painted with the rows, not after them";
}

// Two pages share one place, and a tap changes which of them is visible.
TEST_F(Kit, ATapThatShowsAnotherListInItsPlacePaintsItOnce)
{
    Var<bool> second{false};
    Shrinking first;
    Shrinking other;
    show(Column{
        Tappable{{.label = "Switch", .onTap = [&] { second.set(!second.get()); }}, Label{"Switch"}}.named("switch"),
        Stack{Scroll{Column{first.list()}}.visible([&] { return !second(); }),
              Scroll{Column{other.list()}}.visible([&] { return second(); })}
            .expanded()});
    QWidget& button = waitFor("switch");
    clickAndPaint(button, button.rect().center());
    // The record was not cleared first, so a count of 1 also shows that the list painted nothing
    // while it was hidden.
    EXPECT_EQ(other.painted.count("3"), 1) << "what a widget just shown asks to have painted joins the same frame";
}

TEST_F(Kit, ARowThatATapGrowsOnAScrolledPageIsPaintedOnceAtItsNewHeight)
{
    Var<QList<Entry>> shown{entries(0, 30)};
    QStringList painted;
    // In a widget of its own on the page, as a board is: each asks the one above it to lay out again, in a turn of its
    // own.
    auto* board = new View;
    Column{ItemList{{.label = "Entries",
                     .count = [&] { return shown().size(); },
                     .describe = [&](qsizetype i) { return ItemList::Row{shown()[i].id, shown()[i].text}; },
                     .heightOf = [&](qsizetype i, int) { return shown()[i].text.endsWith('+') ? 120 : 40; },
                     .paint = [&](QPainter&, const QRectF&, qsizetype i) { painted.append(shown()[i].id); },
                     .onTap =
                         [&](qsizetype i) {
                             QList<Entry> grown = shown();
                             grown[i].text += '+';
                             shown.set(grown);
                         },
                     .fitsContent = true}}
               .named("entries")}
        .padding(8)
        .attachTo(board);
    show(Scroll{Column{Label{"Entries"}, Node{board}}}.named("page"));
    auto& list = dynamic_cast<QAbstractItemView&>(waitFor("entries"));
    auto& page = dynamic_cast<QScrollArea&>(waitFor("page"));
    // The state's turn, the layouts' and the paints they ask for, as a frame of the running program has them.
    const auto frame = [] {
        for (int pass = 0; pass < 6; ++pass)
            QCoreApplication::sendPostedEvents();
        settle();
    };
    // Scrolls ten rows down, so that the rows 12 and 13 used below are in sight and a wrong scroll
    // position would matter.
    page.verticalScrollBar()->setValue(40 * 10);
    settle();
    // The scroll bar fades out after the scroll.
    frame();
    // Taken after the scrolling has come to rest, so the growth measured later comes from the tap
    // alone.
    const int before = list.height();

    painted.clear();
    // The press asks for the row to be painted pressed before the tap grows it.
    const QRect row = list.visualRect(list.model()->index(12, 0));
    // Press and release are both sent before a frame runs, so the repaint for the press and the
    // new layout for the tap have to meet in the same frame.
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, list.viewport()->mapTo(&window(), row.center()));
    frame();
    EXPECT_EQ(list.height(), before + 80) << "the page grows with the row";
    EXPECT_EQ(list.visualRect(list.model()->index(13, 0)).top() - list.visualRect(list.model()->index(12, 0)).top(),
              120)
        << "the rows under it move down";
    EXPECT_EQ(painted.count("12"), 1) << "the frame that shows the page grown is the only one";
    EXPECT_EQ(painted.count("13"), 1);
}

// When more rows join below, the rows in sight are to be left as they are on the screen. Only a
// row whose label, look or height changed is painted again, along with those that a grown row
// pushes down.
TEST_F(Kit, RowsJoiningAPageInSightPaintOnlyTheRowsThatChanged)
{
    // What each row shows: its label, its look and its height.
    struct Shown {
        QString id;
        QString label;
        // Passed on with the row's description, so that a change in how a row looks can be noticed
        // even when its label stays the same.
        QString look;
        int height = 40;

        bool operator==(const Shown&) const = default;
    };
    const auto rows = [](int from, int to) {
        QList<Shown> list;
        for (int i = from; i < to; ++i)
            list.append({QString::number(i), "Entry " + QString::number(i)});
        return list;
    };
    Var<QList<Shown>> shown{rows(0, 30)};
    QStringList painted;
    show(Scroll{Column{Label{"Entries"}, ItemList{{.label = "Entries",
                                                   .count = [&] { return shown().size(); },
                                                   .describe =
                                                       [&](qsizetype i) {
                                                           return ItemList::Row{shown()[i].id, shown()[i].label, false,
                                                                                shown()[i].look};
                                                       },
                                                   .heightOf = [&](qsizetype i, int) { return shown()[i].height; },
                                                   .paint =
                                                       [&](QPainter&, const QRectF&, qsizetype i) {
                                                           // The read on the next line is there for the record
                                                           // alone. `shown` changes with every join, so it must
                                                           // not count as something that the painting depends
                                                           // on, or rows that stayed the same would be painted
                                                           // too.
                                                           const Untracked untracked;
                                                           painted.append(shown()[i].id);
                                                       },
                                                   .fitsContent = true,
                                                   // Clear of the scroll bar, which shrinks as the rows join.
                                                   .bareSides = 12}}
                                             .named("entries")}});
    auto& list = dynamic_cast<QAbstractItemView&>(waitFor("entries"));
    // Only the rows that change are counted: not the current row that the focus the page gave the list made.
    list.clearFocus();
    // Leaves no current row either, as its marking would add a paint to the ones counted.
    list.setCurrentIndex({});
    settle();
    const auto frame = [] {
        for (int pass = 0; pass < 6; ++pass)
            QCoreApplication::sendPostedEvents();
        settle();
    };
    const auto join = [&](const std::function<void(QList<Shown>&)>& change) {
        // Thirty rows follow the ones there, numbered on from the present size: the first join
        // gives 60 rows and the second 90.
        QList<Shown> next = shown() + rows(shown().size(), shown().size() + 30);
        change(next);
        // Cleared just before the state is set, so the record holds the paints of this join and no
        // others.
        painted.clear();
        shown.set(next);
        frame();
    };

    join([](QList<Shown>& next) {
        // Row 1 changes its label and row 2 only its look, and both have to be noticed. The 30
        // rows that join lie below the part in sight and are not painted.
        next[1].label += " again";
        next[2].look = "last";
    });
    EXPECT_THAT(painted, testing::UnorderedElementsAre("1", "2")) << "the rows in sight are left as they were";
    EXPECT_EQ(list.model()->rowCount(), 60);
    EXPECT_EQ(list.height(), 60 * 40) << "the list grows by the rows that joined";

    join([](QList<Shown>& next) {
        next[3].label += ", taller";
        next[3].height = 80;
    });
    EXPECT_THAT(painted, testing::IsSupersetOf({"3", "4", "5"})) << "the rows under a grown one move";
    // Rows 0 to 2 take 120 pixels and the grown row 3 takes 80, so row 4 starts at 200, which is
    // five plain rows down.
    EXPECT_EQ(list.visualRect(list.model()->index(4, 0)).top(), 5 * 40);
    // Ninety rows of 40, and 40 more for the row that grew to 80.
    EXPECT_EQ(list.height(), 90 * 40 + 40);
}

} // namespace
} // namespace vantrel::test
