/*
 * Builds small widget trees with the kit and checks what they do once shown: how they share out
 * room, follow state, scroll, take input, paint and answer as overlays. A typical test shows a
 * tree, finds its widgets by the names given in it, changes a `Var` or sends input, lets the
 * posted work run with `settle()` and then compares geometry, texts or counts. Widgets are looked
 * up again by name, or held by pointer where the test is about the same widget staying. Checks on
 * painting depend on that order, since a count is read both before and after the frame runs. The
 * theme and cast tests need no shown tree and stand outside the fixture.
 */
#include "kit_fixture.h"

#include "shared/kit/cast.h"
#include "support/pictures.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace vantrel::test {
namespace {

/// Counts the events of one type that reach the widgets it watches.
struct EventCount : QObject {
    explicit EventCount(QEvent::Type type) : type(type) {}

    // Returns false for every event, so the watched widget still handles what is counted and
    // behaves as it would unwatched.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 or 0, so events of other types leave the count as it was.
        count += event->type() == type;
        return false;
    }

    QEvent::Type type;
    int count = 0;
};

using testing::ElementsAre;

// Two labels compete for 300 pixels. The one limited to a single line has to give way, while the
// short price keeps its natural width and ends at the row's edge.
TEST_F(Kit, ACrowdedRowCutsTheLongNameAndMirrorsInArabic)
{
    // The name is 600 characters long, far more than the row holds, so the row is sure to be
    // crowded whatever the font.
    show(Column{
        Row{Label{QString{"long name "}.repeated(60), {.maxLines = 1}}.named("name"), Label{"12.50"}.named("price")}
            .spacing(8)
            .width(300)}
             .align(Align::start));
    const QWidget& price = waitFor("price");
    EXPECT_EQ(price.width(), naturalWidthOf(&price));
    // `right()` is the last pixel inside a rectangle, so a row 300 wide that starts at 0 ends at
    // 299.
    EXPECT_EQ(price.geometry().right(), 299);

    // The same widgets are mirrored in place: the price, last in the row, now starts at the left
    // edge.
    setLanguage("ar");
    EXPECT_EQ(price.x(), 0);
}

// The row is fixed at 300 by 40, so a longer label does not change the row's own size. The
// children have to be placed again all the same, or the second label would stay under the grown
// first one.
TEST_F(Kit, ARowThatKeepsItsSizePlacesItsChildrenAgainWhenOneOfThemGrows)
{
    Var<QString> text{"short"};
    show(Column{Row{Label{[&] { return text(); }}.named("changing"), Label{"end"}.named("end")}.width(300).height(40)}
             .align(Align::start));
    const QWidget& end = waitFor("end");
    const int before = end.x();

    text.set("a good deal longer");
    settle();
    // With no spacing in the row, the second label starts at the first pixel past the first one.
    EXPECT_EQ(end.x(), waitFor("changing").geometry().right() + 1);
    EXPECT_GT(end.x(), before);

    setLanguage("ar");
    // Mirrored, the row fills from the right: the changing label ends at 300 and the other one
    // ends where it begins, so both widths come off 300.
    EXPECT_EQ(end.x(), 300 - waitFor("changing").width() - end.width());
}

// Covers three cases of a flexible child with a limit: the limit reached in a row, not reached in
// a narrower row, and reached in a column.
TEST_F(Kit, AFlexibleChildStopsAtItsWidestAndLeavesTheRestToTheOthers)
{
    // In the first row, 1000 less 100 for the chips and two gaps of 10 leaves 880. The field has
    // by far the larger share but stops at 420, so the spacer gets the remaining 460. In the
    // second row only 300 are left, under the limit of 420, so the field takes them all. In the
    // column the low box stops at 30 and the tall one gets 200 - 30 = 170.
    show(Column{Row{Box{{}}.width(100).named("chips"), Spacer{}.named("spacer"),
                    Box{{}}.maxWidth(420).expanded(100).named("field")}
                    .spacing(10)
                    .width(1000),
                Row{Box{{}}.width(100), Box{{}}.maxWidth(420).expanded().named("narrowField")}.width(400),
                Column{Box{{}}.maxHeight(30).expanded().named("low"), Box{{}}.expanded().named("tall")}.height(200)}
             .align(Align::start));
    const QWidget& field = waitFor("field");
    EXPECT_EQ(field.width(), 420);
    EXPECT_EQ(field.geometry().right(), 999);
    EXPECT_EQ(waitFor("spacer").width(), 1000 - 100 - 420 - 20);
    EXPECT_EQ(waitFor("narrowField").width(), 300);
    EXPECT_EQ(waitFor("low").height(), 30);
    EXPECT_EQ(waitFor("tall").height(), 170);
}

// The height of wrapped text depends on its width, so it has to pass through a padded column, a
// row of limited width, an outer column and a scroll area. Any of them that kept the height of the
// short text would cut the long one or let it run over the label below.
TEST_F(Kit, WrappedTextGetsItsHeightThroughAnyNesting)
{
    Var<QString> text{"short"};
    show(Scroll{Column{Row{Icon{Icons::info}, Column{Label{text}.named("text")}.padding(8).expanded()}.upTo(200),
                       Label{"below"}.named("below")}});
    const int oneLine = waitFor("text").height();

    text.set(QString{"many words "}.repeated(300));
    settle();
    EXPECT_GT(waitFor("text").height(), 50 * oneLine);
    // The padding of 8 above and below the text makes the row 16 higher than the text, and the
    // next label starts right under it.
    EXPECT_EQ(waitFor("below").y(), waitFor("text").height() + 16);
}

// Asks for heights at alternating widths, so that an answer kept for one width cannot pass for
// another, and then changes the text, after which neither of the earlier answers may be used.
TEST_F(Kit, AColumnMeasuresAgainAtEveryWidthOnceItsTextChanges)
{
    Var<QString> text{QString{"many words "}.repeated(20)};
    show(Column{Column{Label{text}, Label{"below"}}.named("column")}.align(Align::start));
    const QWidget& column = waitFor("column");
    const int narrow = heightOf(&column, 100);
    const int wide = heightOf(&column, 400);
    // The rest of the test means nothing unless the text wraps differently at the two widths, so
    // this one stops it.
    ASSERT_GT(narrow, wide);
    EXPECT_EQ(heightOf(&column, 100), narrow);
    EXPECT_EQ(heightOf(&column, 400), wide);

    text.set("few");
    settle();
    EXPECT_LT(heightOf(&column, 100), narrow);
    // The short text fits on one line at 100 as well as at 400, so both widths now give the same
    // height.
    EXPECT_EQ(heightOf(&column, 400), heightOf(&column, 100));
}

TEST_F(Kit, ABodyThatGivesWayIsDeletedOnceTheLoopIsIdleNotInTheTurnThatReplacesIt)
{
    Var<bool> first{true};
    show(Column{Keyed{[&] { return first(); },
                      [](bool shown) { return Label{shown ? "first" : "second"}.named(shown ? "first" : "second"); }}});
    // A `QPointer` turns null when its widget is deleted, which lets the test tell a hidden widget
    // from a deleted one without touching freed memory.
    const QPointer<QWidget> gone = &waitFor("first");
    first.set(false);
    // The state's turn and the paint it asks for, with the loop never idle.
    for (int pass = 0; pass < 6; ++pass)
        QCoreApplication::sendPostedEvents();
    // At this point the old body is out of sight and out of the layout but still exists, so code
    // that is still running in it has not lost its widget.
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->isHidden());
    EXPECT_EQ(gone->parentWidget()->layout()->indexOf(gone), -1);

    // While this loop waits for its timer it has nothing else to do, and that is the idle moment
    // the deletion waits for.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(find("second"));
}

// The value read is one half of a pair, so a write can change the state without changing what its
// reader sees.
TEST_F(Kit, ADistinctValueMovesItsReadersOnlyWhenItChanges)
{
    QObject owner;
    Var<std::pair<std::optional<int>, int>> state;
    const Prop<std::optional<int>> count = distinct<std::optional<int>>(&owner, [&state] { return state().first; });
    QList<std::optional<int>> seen;
    bind(&owner, [&] { seen.append(count()); });

    // Three writes follow the first run of the binding, which saw no value. The first brings 2,
    // the second changes only the other half and must not run the reader, and the third takes the
    // value away. That makes three entries, not four.
    state.set({2, 0});
    settle();
    state.set({2, 7});
    settle();
    state.set({std::nullopt, 7});
    settle();
    EXPECT_EQ(seen, (QList<std::optional<int>>{std::nullopt, 2, std::nullopt}));
}

// Moves a keyed list and a conditional child in one turn. The row whose key stays must keep its
// widget, and the bodies that read a value must not run once that value is gone.
TEST_F(Kit, AListKeepsTheChildrenThatStayAndNeverShowsThemAStateWithoutThem)
{
    using Line = std::pair<QString, int>;
    Var<QList<Line>> lines{{{"a", 1}, {"b", 1}}};
    // The label inside the condition calls `value()`, which throws on an empty optional, so
    // running it after the condition has turned false would fail the test by itself.
    Var<std::optional<int>> maybe{7};
    show(Column{
        When{[&] { return maybe().has_value(); },
             [&] { return Label{[&] { return QString::number(maybe().value()); }}; }},
        Column{}.each([&] { return lines(); }, &Line::first,
                      [](const Prop<Line>& line) {
                          // The text reads the row's property each time, so a row that stays can
                          // go from "b1" to "b2" in the widget it already has.
                          return Label{[line] { return line().first + QString::number(line().second); }}.named(
                              line().first);
                      }),
    });
    const QWidget* const kept = find("b");

    // "a" leaves, "c" joins in front, and "b" keeps its key but changes its number, all before the
    // state is settled.
    lines.set({{"c", 1}, {"b", 2}});
    maybe.set(std::nullopt);
    settle();
    // The same address shows that the row was updated in place and not built again.
    EXPECT_EQ(find("b"), kept);
    EXPECT_THAT(visibleTexts(), testing::UnorderedElementsAre("c1", "b2"));
    EXPECT_LT(find("c")->y(), kept->y());
}

// The button is 3000 high, so a drag inside the area has to start on it. The gesture then belongs
// to the scroll area and the button must let go of its press.
TEST_F(Kit, DraggingOverAButtonScrollsAndDoesNotPressIt)
{
    int taps = 0;
    show(Scroll{Column{AppButton{{.label = "big", .height = 3000, .onPressed = [&] { ++taps; }}}.named("big")}}.named(
        "area"));
    drag(waitFor("big"), {0, -200});
    // The drag covers 200 pixels, and more than 100 of them have to reach the scroll bar. The
    // check waits because the position may still be moving when the drag returns.
    ASSERT_EVENTUALLY(static_cast<QScrollArea&>(waitFor("area")).verticalScrollBar()->value() > 100);
    EXPECT_EQ(taps, 0);
}

TEST_F(Kit, AButtonThatPaintsItsOwnContentLaysItOverItsSurfaceRepaintsItAndTapsAsAnyButton)
{
    Var<QColor> shade{Qt::red};
    int taps = 0;
    int paints = 0;
    show(Column{Tappable{
        {.label = "Shade", .decoration = {.fill = Color{qRgb(0, 128, 0)}}, .onTap = [&] { ++taps; }},
        [&](QPainter& painter, const QRectF& area) {
            ++paints;
            // Paints only the left half. On a button 40 wide, the pixel at 10 shows the content
            // and the one at 30 the button's own green surface.
            painter.fillRect(QRectF{area.left(), area.top(), area.width() / 2, area.height()}, shade());
        }}.width(40)
                    .height(20)
                    .named("shade")});
    QWidget& button = waitFor("shade");
    // A grab paints the button as well and so raises `paints`, which is why the count for the
    // repaint check is taken after the first two grabs and compared before the next one.
    const auto at = [&](int x) { return button.grab().toImage().pixelColor(x, 10); };
    EXPECT_EQ(at(10), QColor{Qt::red});
    EXPECT_EQ(at(30), QColor(0, 128, 0)) << "its own surface beside the content";

    // What the content read repaints it on screen.
    const int before = paints;
    shade.set(Qt::blue);
    ASSERT_EVENTUALLY(paints > before);
    EXPECT_EQ(at(10), QColor{Qt::blue});

    tap("shade");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button.accessibleName(), "Shade");
    EXPECT_EQ(button.focusPolicy(), Qt::TabFocus);
}

// Two frames are allowed for a whole tap: one that shows the button pressed and one that shows it
// released together with the new number. An immediate repaint on press or release would add frames
// and show the old number on a released button.
TEST_F(Kit, AButtonIsPaintedPressedAndLetGoInTheFramesThatShowWhatItsTapChanged)
{
    Var<int> taps{0};
    show(Column{Tappable{
        {.label = "Count", .onTap = [&] { taps.set(taps.get() + 1); }}, Label{[&] {
            return QString::number(taps());
        }}}.named("count")});
    QWidget& button = waitFor("count");
    EventCount paints{QEvent::Paint};
    button.installEventFilter(&paints);

    QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
    EXPECT_EQ(paints.count, 0) << "the press waits for the frame";
    settle();
    EXPECT_EQ(paints.count, 1);
    // The release sets the new count at once but leaves the painting to the next frame, so the
    // paint count is still 1 just after it.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, button.rect().center());
    EXPECT_EQ(paints.count, 1) << "the release is painted with the count it changed";
    settle();
    EXPECT_EQ(taps.get(), 1);
    EXPECT_EQ(paints.count, 2);
    EXPECT_EQ(static_cast<QLabel*>(button.findChild<QLabel*>())->text(), "1");
    button.removeEventFilter(&paints);
}

// A repaint of the page would paint its children too, so the paints of a box inside it reveal
// whether a change of focus made the page paint itself again.
TEST_F(Kit, APageThatTakesOrLosesTheFocusIsNotPaintedAgain)
{
    show(Column{Box{{.fill = AppColors::cardColor}}.height(40).named("still")});
    QWidget& still = waitFor("still");
    QWidget* const page = still.window()->focusWidget();
    ASSERT_TRUE(page && page->isAncestorOf(&still)) << "the page holds the focus while nothing in it does";
    EventCount paints{QEvent::Paint};
    still.installEventFilter(&paints);

    page->clearFocus();
    settle();
    page->setFocus();
    settle();
    EXPECT_EQ(paints.count, 0);
    still.removeEventFilter(&paints);
}

// Changes language, theme and window size one after another. The same widget must still be there
// with the same scroll position, which shows that the page was restyled and not built anew.
TEST_F(Kit, ALiveSwitchKeepsThePageAndItsScroll)
{
    // The gap of 3000 keeps the position 400 within reach at both window sizes, so a changed value
    // could not come from a shorter range.
    show(Scroll{Column{Label{"top"}, Gap{3000}}}.named("area"));
    auto& bar = *static_cast<QScrollArea&>(waitFor("area")).verticalScrollBar();
    bar.setValue(400);
    const QWidget* const page = find("area");

    setLanguage("ar");
    setDark(true);
    resize({1024, 768});
    EXPECT_EQ(find("area"), page);
    EXPECT_EQ(bar.value(), 400);
}

// The content changes its height inside a page that is already shown, so the range and the
// visibility of the scroll bar have to follow in both directions.
TEST_F(Kit, APageThatGrowsOrShrinksInPlaceScrollsAsFarAsItReaches)
{
    Var<int> tall{100};
    show(Scroll{Column{Label{"top"}, Gap{[&] { return Length(tall()); }}}}.named("area"));
    auto& area = static_cast<QScrollArea&>(waitFor("area"));
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);

    tall.set(3000);
    settle();
    EXPECT_GT(area.verticalScrollBar()->maximum(), 2000);
    EXPECT_TRUE(area.verticalScrollBar()->isVisible());
    EXPECT_EQ(area.widget()->width(), area.viewport()->width()) << "the content keeps to the room beside the bar";

    tall.set(100);
    settle();
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(area.verticalScrollBar()->isVisible());
}

// An area that fills its room has a size that does not depend on its content. Growing content may
// therefore change its scroll range but not its place, nor that of the label under it.
TEST_F(Kit, AnAreaThatFillsItsRoomScrollsWhatGrowsInItWithoutLayingOutItsParentsAgain)
{
    Var<int> tall{100};
    show(Column{
        Label{"top"},
        Scroll{{.fillsRoom = true}, Column{Label{"first"}, Gap{[&] { return Length(tall()); }}}}.expanded().named(
            "area"),
        Label{"bottom"}.named("bottom")}
             .named("page"));
    auto& area = static_cast<QScrollArea&>(waitFor("area"));
    const QRect place = area.geometry();
    const QRect bottom = waitFor("bottom").geometry();
    // A child whose wanted size changes sends its parent a layout request, so a count of 0 on the
    // page shows that the change stayed inside the area.
    EventCount parentLayouts{QEvent::LayoutRequest};
    waitFor("page").installEventFilter(&parentLayouts);

    tall.set(3000);
    settle();
    EXPECT_GT(area.verticalScrollBar()->maximum(), 2000);
    EXPECT_TRUE(area.verticalScrollBar()->isVisible());
    EXPECT_EQ(area.widget()->width(), area.viewport()->width());
    EXPECT_EQ(area.geometry(), place);
    EXPECT_EQ(waitFor("bottom").geometry(), bottom);
    EXPECT_EQ(parentLayouts.count, 0);

    tall.set(100);
    settle();
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(parentLayouts.count, 0);
    waitFor("page").removeEventFilter(&parentLayouts);
}

TEST_F(Kit, PullingDownRefreshes)
{
    int refreshes = 0;
    const auto refresh = [&] {
        ++refreshes;
        // The refresh lasts a second, so F5 arrives while the one begun by the pull is still
        // running. One count for the two requests shows that the second does not start another.
        return delay(1s);
    };
    show(Scroll{{.onRefresh = refresh}, Label{"short"}}.named("area"));
    drag(waitFor("area"), {0, 200});
    press(Qt::Key_F5);
    EXPECT_EQ(refreshes, 1);
}

// Follows the keyboard through a dialog: the "9" typed while it is open must not reach the field,
// and the "3" typed after it closes must arrive there without a click.
TEST_F(Kit, ADialogKeepsTheKeyboardAndGivesItBack)
{
    Var<QString> text;
    show(Column{TextField{text, {.name = "field", .filter = digitsOnly, .autofocus = true}}});
    // The filter drops the letter and takes the Arabic digit as a 2, so the field holds "12"
    // before the dialog opens.
    typeText("1x٢");
    auto answer = AppDialog::confirm(&window(), {.title = "?"});
    typeText("9");
    // The focus starts on the first button; Tab goes round the two back to it.
    for (int tabs = 0; tabs < 2; ++tabs)
        press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_EQ(await(std::move(answer)), true);

    typeText("3");
    EXPECT_EQ(text(), "123");
}

// A first, shorter drag makes the sheet lower, and a longer one closes it without an answer.
TEST_F(Kit, ASheetWithALeastHeightShrinksBeforeItCloses)
{
    auto answer = showSheet(&window(), {.name = "sheet", .heightShare = 0.6, .minHeightShare = 0.4},
                            [](const Closer<>&) { return Label{"content"}.named("content"); });
    QWidget& sheet = waitFor("sheet");
    const int resting = sheet.height();
    // A quarter of the resting height takes the sheet from a share of 0.6 to about 0.45, still
    // above its least share of 0.4. The check on the height allows one pixel for rounding.
    drag(waitFor("content"), {0, resting / 4});
    settle();
    EXPECT_TRUE(find("content"));
    EXPECT_LT(sheet.height(), resting);
    EXPECT_GE(sheet.height(), qRound(window().height() * 0.4) - 1);

    drag(waitFor("content"), {0, resting});
    EXPECT_EQ(await(std::move(answer)), std::nullopt);
}

// Each way of dismissing a sheet is tried twice, first with the guard refusing, when the content
// must stay, and then with it agreeing, when the sheet closes with no answer.
TEST_F(Kit, OverlaysCloseWithoutAnAnswerUnlessGuarded)
{
    bool mayLeave = false;
    const auto content = [&](const Closer<int>&) {
        const Node label = Label{"content"}.height(300).named("content");
        // The guard reads `mayLeave` by reference at the moment of leaving, so the test can change
        // its mind while the sheet is open.
        Navigator::guardBack(label.widget(), [&] { return mayLeave; });
        return label;
    };
    const std::function<void()> dismissals[] = {[] { press(Qt::Key_Escape); }, tapOutside,
                                                [] { drag(waitFor("content"), {0, 145}); }};
    for (const auto& dismiss : dismissals) {
        auto answer = showSheet<int>(&window(), {}, content);
        mayLeave = false;
        settle();
        dismiss();
        EXPECT_TRUE(find("content"));
        mayLeave = true;
        dismiss();
        EXPECT_EQ(await(std::move(answer)), std::nullopt);
    }

    // A drawer can also end because navigation replaces the pages under it. Its waiting caller
    // still gets an empty answer and is not left hanging.
    auto covered = showDrawer<int>(&window(), {}, content);
    rootNavigatorKey->pushNamedAndRemoveAll(Routes::apps);
    EXPECT_EQ(await(std::move(covered)), std::nullopt);
    EXPECT_THAT(pageNames(), ElementsAre(Routes::apps));
}

TEST(Theme, ScaleAndContrastFollowTheirRules)
{
    // The scale is the window's width over the design width, so a window 1920 wide at 1.25 is laid
    // out as 1536. The last pair, a tall window of 800 by 1280, keeps the scale of 1.
    for (const auto& [window, scale] :
         {std::pair{QSizeF{1280, 800}, 1.0}, {{1920, 1080}, 1.25}, {{390, 844}, 0.85}, {{800, 1280}, 1}})
        EXPECT_DOUBLE_EQ(window.width() / resolveDesignSize(window).width(), scale);

    Look low;
    low.setWindowSize({1280, 600});
    const Look::Scope scope{low};
    EXPECT_DOUBLE_EQ((6_h).px(), 7);
    EXPECT_EQ(AppColors::onFill(AppColors::warning), (Color{0xFFFFFFFF, 0xFF0F172A}));
}

// A cast of a type that does not convert is remembered, and of one that converts is never answered for another type.
TEST(Cast, ACastIsAnsweredForEachTypeAsDynamicCastAnswersIt)
{
    // A second base beside the widget, so a cast to it has to move the pointer. Remembering that a
    // type converts is not enough; the result for each object must equal that of `dynamic_cast`.
    struct Mark {
        virtual ~Mark() = default;
    };
    struct MarkedWidget : QWidget, Mark {};
    struct MarkedLabel : QLabel, Mark {};
    struct WiderLabel : QLabel {};

    const QWidget plain;
    const QLabel label;
    const MarkedWidget marked;
    const MarkedLabel markedLabel;
    const WiderLabel wider;
    // Covers the four outcomes for the two targets: neither, only the mark, only the label and
    // both. The last widget is a label through a class of its own.
    const QList<const QWidget*> widgets{&plain, &marked, &label, &markedLabel, &wider};
    // Twice over, so that the second round is answered from what the first learned.
    for (int round = 0; round < 2; ++round) {
        for (const QWidget* widget : widgets) {
            EXPECT_EQ(castOrNull<Mark>(widget), dynamic_cast<const Mark*>(widget)) << round;
            EXPECT_EQ(castOrNull<QLabel>(widget), dynamic_cast<const QLabel*>(widget)) << round;
        }
    }
    EXPECT_EQ(castOrNull<Mark>(static_cast<const QWidget*>(nullptr)), nullptr);
}

// Paints narrow strips of a page again over a finished picture of it. Any pixel that differs shows
// that a partial repaint draws the shadow differently from a full one.
TEST_F(Kit, ARepaintOfTheEdgeOfACardsShadowPaintsTheShadow)
{
    const Decoration card{
        .fill = AppColors::cardColor, .radius = 14, .shadow = {.color = Color{0x80101828}, .blur = 12, .offsetY = 6}};
    show(Column{Box{card}.height(120).named("card"), Gap{400}}.padding(40).decorated({.fill = AppColors::scaffoldBg}));
    const QWidget& box = waitFor("card");
    QWidget& page = *box.parentWidget();
    const QPixmap whole = page.grab();

    // Only what lies under the shadow's far side is painted again, and then far from it, where no shadow reaches.
    for (const int below : {1, 12, 16, 250}) {
        // `bottom()` is the card's last row, so 1 is the first row below it.
        const QRect strip{box.x(), box.geometry().bottom() + below, box.width(), 3};
        // Starting from a copy of the whole picture keeps everything outside the strip equal, so a
        // difference can come only from the strip.
        QPixmap part = whole;
        // `render` puts the top left of the region at the given offset, so passing the strip's own
        // corner paints it back where it was taken from.
        page.render(&part, strip.topLeft(), QRegion{strip}, QWidget::DrawChildren);
        EXPECT_EQ(largestDifference(part.toImage(), whole.toImage()), 0) << below;
    }
}

} // namespace
} // namespace vantrel::test
