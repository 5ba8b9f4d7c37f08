/*
 * Finds controls by object name in the open window, sends them mouse and key events, and reads
 * back what is shown. Lookups pass through `isReachable`, so a page covered by another route is
 * not found. Waits go through `waitOnScreen`, which settles the queued work before and after it
 * polls and throws with the visible texts when it gives up. Input goes to the native window rather
 * than straight to a widget, and each action settles again, so the next call sees its result.
 */
#include "support/ui.h"

#include "shared/kit/scroll.h"
#include "shared/navigation/navigator.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace vantrel::test {
namespace {

// Inside the navigator a widget counts only under the top route, although pages below may still
// report themselves visible. Outside it, as with a toast, visibility is enough.
bool isReachable(const QWidget* widget)
{
    const QWidget* const top = rootNavigatorKey->topRoute();
    return widget->isVisible() && (!rootNavigatorKey->isAncestorOf(widget) || top->isAncestorOf(widget));
}

/// Without the marks that only set the direction of a part, such as an amount in an Arabic line.
QString asRead(QString text)
{
    // U+2066 to U+2069 are the Unicode isolates. They are invisible, yet would make a comparison
    // with plain text fail.
    return text.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
}

/// What an item view says of each row in sight: its rows are painted, not labels.
void rowsInSight(const QAbstractItemView& view, QStringList& texts)
{
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex item = model->index(row, column);
            const QString text = item.data(Qt::DisplayRole).toString();
            // The model also holds the rows scrolled away; only those whose rectangle meets the
            // viewport count as seen.
            if (!text.isEmpty() && view.visualRect(item).intersects(view.viewport()->rect()))
                texts.append(asRead(text));
        }
    }
}

QStringList labelsUnder(const QWidget& root)
{
    QStringList texts;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!isReachable(widget))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty())
            texts.append(asRead(label->text()));
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
            rowsInSight(*view, texts);
    }
    return texts;
}

// Takes one name off the path and searches for the rest below each match. For
// "line_hummus/increase" it looks for "increase" under every reachable "line_hummus", so a first
// match without such a child does not end the search. The path must hold at least one name.
QWidget* findUnder(const QWidget& root, QStringList path)
{
    for (QWidget* match : root.findChildren<QWidget*>(path.takeFirst())) {
        if (!isReachable(match))
            continue;
        if (QWidget* found = path.isEmpty() ? match : findUnder(*match, path))
            return found;
    }
    return nullptr;
}

void waitOnScreen(const std::function<bool()>& condition, const QString& what)
{
    settle();
    if (!eventually(condition)) {
        throw std::logic_error(QString{"Gave up waiting for %1 on %2, which shows: %3"}
                                   .arg(what, pageNames().join(' '), visibleTexts().join(" | "))
                                   .toStdString());
    }
    // The condition may come true halfway through a change; settling lets the rest of the queued
    // work run before the caller acts.
    settle();
}

} // namespace

QWidget& window()
{
    return *Navigator::of(nullptr).window();
}

QWidget* find(const QString& path)
{
    return findUnder(window(), path.split('/'));
}

QWidget& waitFor(const QString& path)
{
    QWidget* found = nullptr;
    // Looked up anew after each wait, because the settling at its end may remove or replace the
    // widget that met the condition.
    while (!(found = find(path)))
        waitOnScreen([&] { return find(path) != nullptr; }, path);
    return *found;
}

void waitUntilGone(const QString& path)
{
    waitOnScreen([&] { return !find(path); }, "the end of " + path);
}

void tap(const QString& path)
{
    waitOnScreen([&] { return find(path) && find(path)->isEnabled(); }, "an enabled " + path);
    // Fetched again instead of kept from the condition, whose widget may have been replaced while
    // the work settled.
    tap(waitFor(path));
}

void tap(QWidget& widget)
{
    scrollIntoView(&widget);
    tapAt(widget, widget.rect().center());
}

void tapAt(QWidget& widget, QPoint position)
{
    // The position is mapped to the window, so the click lands on whatever lies there, as a
    // person's would, even if that is something covering the widget.
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window(), position));
    settle();
}

namespace {

// The item role under which the rows are expected to carry their id.
constexpr int listIdRole = Qt::UserRole;

// Gives an invalid index when no row has the id; callers check `isValid` to wait for it.
QModelIndex listRow(const QAbstractItemView& list, const QString& id)
{
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        if (const QModelIndex index = list.model()->index(row, 0); index.data(listIdRole).toString() == id)
            return index;
    }
    return {};
}

} // namespace

QStringList listRowIds(const QString& listPath)
{
    const auto& list = dynamic_cast<const QAbstractItemView&>(waitFor(listPath));
    QStringList ids;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        ids.append(list.model()->index(row, 0).data(listIdRole).toString());
    return ids;
}

QRect listRowArea(const QString& listPath, const QString& id)
{
    auto& list = dynamic_cast<QAbstractItemView&>(waitFor(listPath));
    waitOnScreen([&] { return listRow(list, id).isValid(); }, "the row " + id);
    // Making the row current also makes the view scroll to it. The row is searched again below,
    // since a model index is not to be kept across changes that settling may bring.
    list.setCurrentIndex(listRow(list, id));
    settle();
    return list.visualRect(listRow(list, id));
}

void tapListRow(const QString& listPath, const QString& id, std::optional<QPoint> offset)
{
    const QRect area = listRowArea(listPath, id);
    auto& list = dynamic_cast<QAbstractItemView&>(waitFor(listPath));
    // The row's area is in viewport coordinates, so the tap must be mapped from the viewport and
    // not from the list with its frame.
    tapAt(*list.viewport(), offset ? area.topLeft() + *offset : area.center());
}

void tapText(const QString& text)
{
    waitOnScreen([&] { return visibleTexts().contains(text); }, text);
    for (QLabel* label : window().findChildren<QLabel*>()) {
        if (isReachable(label) && label->text() == text)
            return tap(*label);
    }
}

void tapOutside()
{
    // The top corner at the end of the reading direction: in a window 1280 wide, x is 1277 from
    // left to right and 2 from right to left.
    tapAt(*rootNavigatorKey, {window().isRightToLeft() ? 2 : window().width() - 3, 2});
}

void drag(QWidget& widget, QPoint by)
{
    constexpr int steps = 8;
    QWindow* const surface = window().windowHandle();
    // The middle of the visible part, because the middle of a widget that is partly scrolled away
    // may lie out of sight.
    const QPoint from = widget.mapTo(&window(), widget.visibleRegion().boundingRect().center());
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    // Moves in eighths, so the widgets see a path and not a jump: for 80 pixels the pointer passes
    // 10, 20 and so on up to 80.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(surface, from + by * step / steps);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, from + by);
    settle();
}

void type(const QString& path, const QString& text)
{
    tap(path);
    // With everything selected, the first typed character replaces the old text. An empty text
    // types nothing, so the selection has to be deleted instead.
    press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(Qt::Key_Delete);
    typeText(text);
}

void typeText(const QString& text)
{
    // Whole code points, so a character outside the basic plane goes as one key event and not as
    // two surrogate halves. Beyond ASCII, as in Arabic, there is no key to name and the event's
    // text alone carries the character.
    for (const char32_t character : text.toUcs4()) {
        const auto key = character < 128 ? QTest::asciiToKey(static_cast<char>(character)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window().windowHandle(), key, QString::fromUcs4(&character, 1), {});
    }
    settle();
}

void paste(const QString& text)
{
    // This overwrites the application's clipboard, and the text stays there afterwards.
    QApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window().windowHandle(), key, modifiers);
    settle();
}

QString textOf(const QString& path)
{
    // What the next paint shows: a part that is shown at once, as a question's card built ahead, takes its texts then.
    settle();
    const QWidget& widget = waitFor(path);
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return asRead(label->text());
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget))
        return line->text();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(&widget))
        return area->toPlainText();
    return labelsUnder(widget).join(' ');
}

QStringList visibleTexts()
{
    return labelsUnder(window());
}

QStringList unnamedControls()
{
    QStringList unnamed;
    for (QWidget* widget : window().findChildren<QWidget*>()) {
        if (!isReachable(widget) || widget->focusPolicy() == Qt::NoFocus)
            continue;
        const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
        const QString name = spoken ? spoken->text(QAccessible::Name).trimmed() : QString{};
        // A control passes only with both names; lacking either one puts it on the list.
        if (!name.isEmpty() && !widget->objectName().isEmpty())
            continue;
        QStringList path;
        // Walks up to the window and prepends, so the path reads from the outermost name inwards.
        // It includes the control's own object name if it has one.
        for (const QWidget* around = widget; around && around != &window(); around = around->parentWidget()) {
            if (!around->objectName().isEmpty())
                path.prepend(around->objectName());
        }
        unnamed.append(QString{"%1 \"%2\" in %3"}.arg(widget->metaObject()->className(), name, path.join('/')));
    }
    return unnamed;
}

bool shows(const QString& text)
{
    return !visibleTexts().filter(text).isEmpty();
}

void waitForText(const QString& text)
{
    waitOnScreen([&] { return shows(text); }, '"' + text + '"');
}

QString toastText()
{
    // Asked without waiting: `textOf` alone would wait for a toast and throw when none came.
    return find("toastMessage") ? textOf("toastMessage") : QString{};
}

QStringList pageNames()
{
    return Navigator::of(nullptr).pageNames();
}

void waitForPage(const QString& route)
{
    waitOnScreen([&] { return pageNames().endsWith(route); }, route);
}

} // namespace vantrel::test
