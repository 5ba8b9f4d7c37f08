#pragma once

#include "support/async.h"

#include <QStringList>
#include <QWidget>

#include <optional>

/// Drives the open window as a person does. A control is named by its object name, or by a path of them
/// ("line_hummus/increase"); only what is on screen in the top route, or above it like a toast, is found.
/// Whatever acts first waits for its control, and lets the queued work settle afterwards.
namespace vantrel::test {

QWidget& window();

/// Null when it is not on screen.
QWidget* find(const QString& path);
QWidget& waitFor(const QString& path);
void waitUntilGone(const QString& path);

/// Scrolls it into view and clicks it through the window, once it is enabled.
void tap(const QString& path);
void tap(QWidget& widget);
void tapAt(QWidget& widget, QPoint position);
/// The row `id` of a kit's list, scrolled into sight once it is there: its area in the list's viewport.
QRect listRowArea(const QString& listPath, const QString& id);
/// Taps that row, at `offset` from its top left corner, or in its middle.
void tapListRow(const QString& listPath, const QString& id, std::optional<QPoint> offset = {});
/// The ids of a kit's list's rows, in order.
QStringList listRowIds(const QString& listPath);
/// Taps the first label that reads exactly `text`.
void tapText(const QString& text);
/// Taps a corner of the window, outside any dialog.
void tapOutside();
void drag(QWidget& widget, QPoint by);

/// Replaces the text of a field by typing.
void type(const QString& path, const QString& text);
/// Into whatever has the focus.
void typeText(const QString& text);
void paste(const QString& text);
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// The text of a label or a field, as read (without direction marks); of anything else, its labels joined by blanks.
QString textOf(const QString& path);
QStringList visibleTexts();
/// The controls in sight that take the focus and lack a name for screen readers or an object name, each with the
/// object names around it.
QStringList unnamedControls();
/// Whether a label contains `text`.
bool shows(const QString& text);
void waitForText(const QString& text);
/// Empty while there is no toast.
QString toastText();

QStringList pageNames();
void waitForPage(const QString& route);

} // namespace vantrel::test
