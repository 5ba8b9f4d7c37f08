#include "kit_fixture.h"

#include "shared/widgets/app_switch.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace vantrel::test {
namespace {

QAccessibleInterface& spoken(const QString& name)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&waitFor(name));
    if (!face)
        throw std::runtime_error("no accessible interface");
    return *face;
}

TEST_F(Kit, SwitchesAndCheckBoxesAreAnnouncedWithTheirStateAndButtonsAsButtons)
{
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
    settle();
    EXPECT_TRUE(on());
    EXPECT_TRUE(spoken("box").state().checked);
    EXPECT_EQ(spoken("pay").role(), QAccessible::Button);
}

TEST_F(Kit, AControlWithoutANameIsKnownByItsLabelsAsTheyReadNow)
{
    Var<QString> count{"3 held"};
    show(Tappable{{.onTap = [] {}}, Row{Label{"Held orders"}, Label{count}}}.named("held"));
    EXPECT_EQ(spoken("held").text(QAccessible::Name), "Held orders 3 held");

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
    line.setSelection(0, 5);
    QContextMenuEvent click{QContextMenuEvent::Mouse, {10, 10}, line.mapToGlobal(QPoint{10, 10})};
    QApplication::sendEvent(&line, &click);
    waitFor("editMenu");
    EXPECT_TRUE(waitFor("editMenu/cut").isEnabled());
    tap("editMenu/paste");
    waitUntilGone("editMenu");
    EXPECT_EQ(note(), "no onions by the window");

    // A text area's menu opens over its text, and the field keeps what it pastes.
    setLanguage("ar");
    auto& area = dynamic_cast<QPlainTextEdit&>(waitFor("area"));
    area.setFocus();
    QContextMenuEvent press{QContextMenuEvent::Mouse, {10, 10}, area.viewport()->mapToGlobal(QPoint{10, 10})};
    QApplication::sendEvent(area.viewport(), &press);
    EXPECT_FALSE(waitFor("editMenu/copy").isEnabled());
    EXPECT_EQ(textOf("editMenu/paste"), said("paste"));
    tap("editMenu/paste");
    waitUntilGone("editMenu");
    EXPECT_EQ(text(), "no onions");
}

} // namespace
} // namespace vantrel::test
