/*
 * Checks what a screen reader or keyboard user gets from the kit's widgets: roles, names, states,
 * actions and focus. The tests show a small widget tree, act on it through the accessibility
 * interface or the keyboard, and let it settle before reading it again. The walkers that look for
 * problems are tested both ways, on trees they must accept and on trees built to be reported.
 */
#include "kit_fixture.h"

#include "shared/kit/item_list.h"
#include "shared/widgets/app_switch.h"
#include "shared/widgets/choice_chip.h"
#include "shared/widgets/phone_segmented.h"
#include "support/reader.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

// Finds an element by its widget name, where heard() goes by the name a reader speaks. A missing
// interface ends the test with an exception, because a reference cannot stand for nothing.
QAccessibleInterface& spoken(const QString& name)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&waitFor(name));
    if (!face)
        throw std::runtime_error("no accessible interface");
    return *face;
}

TEST_F(Kit, SwitchesAndCheckBoxesAreAnnouncedWithTheirStateAndButtonsAsButtons)
{
    // Both toggles read and write this one value, so that switching the first must also show on
    // the second.
    Var<bool> on{false};
    show(Column{
        AppSwitch{{.label = "Print receipts", .value = on, .onChanged = [&](bool v) { on.set(v); }}}.named("switch"),
        AppCheckbox{{.label = "Order 12", .value = on, .onChanged = [&](bool v) { on.set(v); }}}.named("box"),
        AppButton{{.label = "Pay"}}.named("pay")});

    for (const char* name : {"switch", "box"}) {
        QAccessibleInterface& toggle = spoken(name);
        EXPECT_EQ(toggle.role(), QAccessible::CheckBox) << name;
        EXPECT_TRUE(toggle.state().checkable);
        EXPECT_FALSE(toggle.state().checked);
    }
    EXPECT_EQ(spoken("switch").text(QAccessible::Name), "Print receipts");

    // A screen reader's toggle goes through the control's own handler.
    spoken("switch").actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The handler has changed the value by now; settling lets both controls take it up before
    // their state is read.
    settle();
    EXPECT_TRUE(on());
    EXPECT_TRUE(spoken("box").state().checked);
    EXPECT_EQ(spoken("pay").role(), QAccessible::Button);
}

/// What each problem is, without where.
QStringList kinds(const QStringList& problems)
{
    // Keeps what stands before the first colon, so "a: b" becomes "a"; a problem without a colon
    // is kept whole.
    QStringList kinds;
    for (const QString& problem : problems)
        kinds.append(problem.section(':', 0, 0));
    return kinds;
}

TEST_F(Kit, ChoicesAreButtonsWithTheirSelectedStateInAGroupAndAReadersPressIsATap)
{
    Var<QString> category{"all"};
    Var<int> period{0};
    // Counts the handler calls of all three chips, so a press that ran a handler twice would show
    // as 2 and not 1.
    int taps = 0;
    // The key is copied into both handlers because they run after this function has returned. The
    // category and the counter are taken by reference, as they live until the end of the test.
    const auto chip = [&](const QString& key, const QString& label) {
        return ChoiceChip{{.label = label,
                           .selected = [&, key] { return category() == key; },
                           .onTap = [&, key] { ++taps, category.set(key); }}}
            .named(key);
    };
    show(
        Column{ChoiceGroup{"Categories", Row{chip("all", "All"), chip("starters", "Starters"),
                                             AppChoicePill{{.label = "Grills",
                                                            .selected = [&] { return category() == "grills"; },
                                                            .onTap = [&] { ++taps, category.set("grills"); }}}}},
               PhoneSegmented<int>{period, {{0, "Today"}, {1, "This week"}}, [&](int p) { period.set(p); }, "Period"}});

    QAccessibleInterface* all = heard("All");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->role(), QAccessible::Button);
    EXPECT_TRUE(all->state().checkable);
    EXPECT_TRUE(all->state().checked);
    EXPECT_EQ(all->parent()->role(), QAccessible::Grouping);
    EXPECT_EQ(all->parent()->text(QAccessible::Name), "Categories");
    // The segmented control builds its own group, named by its last argument, whereas the chips
    // get theirs from the group around them.
    EXPECT_EQ(heard("This week")->parent()->text(QAccessible::Name), "Period");

    // A reader's press makes the choice, as a tap does, and no other stays selected.
    pressHeard("Starters");
    EXPECT_EQ(category(), "starters");
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(heard("Starters")->state().checked);
    EXPECT_FALSE(heard("All")->state().checked);
    // A choice reports itself as checkable but offers only a press, so a reader is given no toggle
    // that could switch the selected one off.
    EXPECT_EQ(heard("All")->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    EXPECT_THAT(readerProblems(), testing::IsEmpty());
    // This walker acts on the choices while it checks them, which is why the category is compared
    // once more afterwards.
    EXPECT_THAT(choiceActionProblems(), testing::IsEmpty());
    EXPECT_EQ(category(), "starters") << "the walker gives back the choice it found";
}

TEST_F(Kit, TheWalkerFindsChoicesOutsideAGroupAndUnnamedControls)
{
    // Both children are wrong on purpose: the chip has no group around it, and the tappable has
    // neither a label nor any text inside to be named by.
    show(Row{ChoiceChip{{.label = "Cash", .selected = true, .onTap = [] {}}},
             Tappable{{.onTap = [] {}}, Box{{.fill = AppColors::danger}}.size(20)}});
    EXPECT_THAT(kinds(readerProblems()), testing::UnorderedElementsAre("a choice outside a group of choices",
                                                                       "an acting element without a name"));
}

TEST_F(Kit, PaintedPartsAreChildrenWhoseActionIsTheirTapAndARowsActionIsEnters)
{
    QStringList done;
    // Splits the area into a button on the left and an expander on the right: an area 200 wide
    // gives 0 to 100 and 100 to 200. The subject is copied into the actions, which run long after
    // this call.
    const auto partsOf = [&](const QString& subject, const QRectF& area) {
        const QRectF half{area.topLeft(), QSizeF{area.width() / 2, area.height()}};
        return PaintedParts{
            {.name = actingOn(tr("call"), subject), .area = half, .act = [&, subject] { done << "call " + subject; }},
            {.role = PartRole::expander,
             .name = "Details",
             .area = half.translated(half.width(), 0),
             .checked = true,
             .act = [&, subject] { done << "fold " + subject; }}};
    };
    const QStringList orders{"Order 7", "Order 8"};
    // The card and the list share the same parts. The list's tap handler also serves the keyboard:
    // a point inside the row's area is noted as a tap and one outside it as Enter.
    show(Column{
        Tappable{{.label = "Order 5",
                  .onTap = [&] { done << "open 5"; },
                  .parts = [&](const QRectF& area) { return partsOf("Order 5", area); }},
                 [](QPainter&, const QRectF&) {}}
            .height(60),
        ItemList{{.label = "Orders",
                  .count = [&] { return orders.size(); },
                  .describe = [&](qsizetype i) { return ItemList::Row{orders[i], orders[i]}; },
                  .heightOf = [](qsizetype, int) { return 60; },
                  .paint = [](QPainter&, const QRectF&, qsizetype) {},
                  .onTapAt = [&](qsizetype i, QPointF at,
                                 const QRectF& area) { done << (area.contains(at) ? "tap " : "enter ") + orders[i]; },
                  .parts = [&](qsizetype i, const QRectF& area) { return partsOf(orders[i], area); }}}
            .height(200)
            .named("orders")});

    QAccessibleInterface* card = heard("Order 5");
    ASSERT_TRUE(card);
    ASSERT_EQ(card->childCount(), 2);
    EXPECT_EQ(card->child(0)->role(), QAccessible::Button);
    EXPECT_EQ(card->child(0)->text(QAccessible::Name), "Call Order 5");
    // The expander's checked flag is announced as expanded.
    EXPECT_TRUE(card->child(1)->state().expanded);
    // Both rectangles are in screen coordinates, so the part must lie where its card is.
    EXPECT_TRUE(card->rect().contains(card->child(1)->rect().center()));

    QAccessibleInterface* row = heard("Order 8");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->child(1)->text(QAccessible::Name), "Details");

    // Pressing a part runs only that part's action; the row adds no entry of its own to the list.
    pressHeard("Call Order 8");
    heard("Order 8")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    auto& list = waitFor("orders");
    list.setFocus();
    // Down and Return have to end on Order 8, the last row, and leave the same entry as the
    // reader's press did.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(done, (QStringList{"call Order 8", "enter Order 8", "enter Order 8"}))
        << "a row's action is what Enter on it does";
    EXPECT_THAT(readerProblems(), testing::IsEmpty());
}

TEST_F(Kit, TheWalkerFindsARowsPaintedButtonsThatAreNotInTheTree)
{
    // Differs from the list in the test before by having no parts, although its tap handler is
    // told where in the row the tap fell. That is what the walker reports.
    show(ItemList{{.label = "Tables",
                   .count = [] { return 1; },
                   .describe = [](qsizetype) { return ItemList::Row{"4", "Table 4"}; },
                   .heightOf = [](qsizetype, int) { return 60; },
                   .paint = [](QPainter&, const QRectF&, qsizetype) {},
                   .onTapAt = [](qsizetype, QPointF, const QRectF&) {}}}
             .height(100));
    EXPECT_THAT(kinds(readerProblems()), testing::ElementsAre("a list whose painted buttons are not in the tree"));
}

TEST_F(Kit, ADialogIsModalToWhatLiesBehindItAndAToastIsAnAlert)
{
    show(Column{Label{"Cart"}, AppButton{{.label = "Pay", .onPressed = [] {}}}.named("pay")});
    // Heard once before the dialog opens, so that its absence later is due to the dialog and not
    // to a wrong name.
    EXPECT_TRUE(heard("Pay"));
    // The answer is awaited only after Escape below; waiting for it here would leave nobody to
    // close the dialog.
    auto answer = AppDialog::confirm(&window(), {.title = "Clear the cart?", .confirmLabel = "Clear"});
    settle();

    QAccessibleInterface* dialog = heard("Clear the cart?");
    // The title is found first, and the dialog is the nearest ancestor with that role. The climb
    // ends in null if there is none, which the assertion catches.
    while (dialog && dialog->role() != QAccessible::Dialog)
        dialog = dialog->parent();
    ASSERT_TRUE(dialog) << "a dialog is announced as one";
    EXPECT_TRUE(dialog->state().modal);
    EXPECT_FALSE(heard("Pay")) << "what lies behind it is out of reach";
    EXPECT_EQ(focusedName(), "Clear") << "it puts the focus on its first button";
    EXPECT_THAT(readerProblems(), testing::IsEmpty());
    EXPECT_THAT(focusProblems(), testing::IsEmpty());

    // Shown while the dialog is still open, since the check concerns a toast above a modal window.
    AppToast::success(&window(), "Order #362 sent");
    settle();
    QAccessibleInterface* toast = heard("Order #362 sent");
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->role(), QAccessible::AlertMessage);
    EXPECT_THAT(readerProblems(), testing::IsEmpty()) << "a toast over a dialog is not its background";

    press(Qt::Key_Escape);
    // Escape gives no answer at all, which is different from a refusal.
    EXPECT_EQ(await(std::move(answer)), std::nullopt);
    EXPECT_TRUE(heard("Pay"));
}

TEST_F(Kit, ANewScreenPutsTheFocusOnItsFirstControlOrOnTheOneItNames)
{
    Var<QString> search;
    // The label cannot take the focus and the field is passed over, so the first of the two
    // buttons gets it.
    show(Column{Label{"Orders"}, TextField{search, {.name = "search"}}, AppButton{{.label = "New order"}}.named("new"),
                AppButton{{.label = "Refresh"}}.named("refresh")});
    EXPECT_EQ(focusedName(), "New order") << "a field is not taken unnamed: a scanner's keys would go to it";
    EXPECT_THAT(focusProblems(), testing::IsEmpty());

    // The second button asks for the focus, but this leaves the tab order alone: Back still comes
    // first.
    show(Column{AppButton{{.label = "Back"}}, AppButton{{.label = "Bump"}}.focusedFirst()});
    EXPECT_EQ(focusedName(), "Bump");
    EXPECT_THAT(tabStops(), testing::ElementsAre("Back", "Bump"));

    // A screen with nothing to focus leaves it on the screen, which the walker reports.
    show(Column{Label{"Nothing here"}});
    EXPECT_THAT(focusProblems(), testing::Not(testing::IsEmpty()));
}

TEST_F(Kit, DescriptionsArePlainAndRepeatedNamesSayWhatTheyActOn)
{
    // The angle brackets must come through as typed and not be read as markup. The button's
    // tooltip is already its name, so its description stays empty, while the label has a name of
    // its own and keeps the tooltip as its description.
    show(Row{AppIconButton{{.icon = Icons::refresh, .tooltip = "Refresh <all>", .onPressed = [] {}}}.named("refresh"),
             Label{"Total"}.tooltip("Before tax <and fees>").named("total")});
    EXPECT_EQ(heard("Refresh <all>")->text(QAccessible::Description), "") << "the name is not read twice";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&waitFor("total"))->text(QAccessible::Description),
              "Before tax <and fees>");
    EXPECT_THAT(readerProblems(), testing::IsEmpty());

    // The helper returns a function, and the last pair of brackets calls it, so the text comes out
    // in the language set at that moment.
    EXPECT_EQ(actingOn(tr("delete"), QString{"Hummus"})(), "Delete Hummus");
    setLanguage("ar");
    EXPECT_EQ(actingOn(tr("delete"), QString{"حمص بالطحينة"})(), "حذف حمص بالطحينة");
}

TEST_F(Kit, AControlWithoutANameIsKnownByItsLabelsAsTheyReadNow)
{
    Var<QString> count{"3 held"};
    // Neither a label nor a tooltip is given, so the name is put together from the two labels
    // inside, in order and with a space between them.
    show(Tappable{{.onTap = [] {}}, Row{Label{"Held orders"}, Label{count}}}.named("held"));
    EXPECT_EQ(spoken("held").text(QAccessible::Name), "Held orders 3 held");

    // Changes only the label's value. The widget is not built again, so a name stored at the start
    // would still say 3.
    count.set("4 held");
    settle();
    EXPECT_EQ(spoken("held").text(QAccessible::Name), "Held orders 4 held");
}

TEST_F(Kit, ARightClickOnAFieldOffersCutCopyAndPasteInTheWindowsLanguage)
{
    Var<QString> note{"table by the window"};
    Var<QString> text;
    show(Column{TextField{note, {.name = "note"}}, TextField{text, {.name = "area", .lines = 3}}});
    QApplication::clipboard()->setText("no onions");
    auto& line = dynamic_cast<QLineEdit&>(waitFor("note"));
    line.setFocus();
    // Selects "table", the first five characters. This is what enables cutting, and the paste
    // replaces just that word.
    line.setSelection(0, 5);
    // Sent straight to the field, with the point given both in its own coordinates and on the
    // screen.
    QContextMenuEvent click{QContextMenuEvent::Mouse, {10, 10}, line.mapToGlobal(QPoint{10, 10})};
    QApplication::sendEvent(&line, &click);
    waitFor("editMenu");
    EXPECT_TRUE(waitFor("editMenu/cut").isEnabled());
    tap("editMenu/paste");
    waitUntilGone("editMenu");
    EXPECT_EQ(note(), "no onions by the window");

    // A text area's menu opens over its text, and the field keeps what it pastes.
    setLanguage("ar");
    // The text is still empty here, so there is nothing to select and copying has to be disabled.
    auto& area = dynamic_cast<QPlainTextEdit&>(waitFor("area"));
    area.setFocus();
    // The event goes to the viewport, the child of a text area that receives its mouse events, and
    // not to the area itself.
    QContextMenuEvent press{QContextMenuEvent::Mouse, {10, 10}, area.viewport()->mapToGlobal(QPoint{10, 10})};
    QApplication::sendEvent(area.viewport(), &press);
    EXPECT_FALSE(waitFor("editMenu/copy").isEnabled());
    // The language was changed after the fields were built, so the menu has to take its words when
    // it opens.
    EXPECT_EQ(textOf("editMenu/paste"), said("paste"));
    tap("editMenu/paste");
    waitUntilGone("editMenu");
    EXPECT_EQ(text(), "no onions");
}

} // namespace
} // namespace vantrel::test
