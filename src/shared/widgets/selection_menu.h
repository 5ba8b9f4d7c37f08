#pragma once

#include "runtime/task.h"

#include <QPoint>

class QTextEdit;

namespace vantrel {

/// The menu that a right click or a long press opens on selectable text: copy and select all, in the window's
/// language and look rather than Qt's own. `at` is in the coordinates of the text's viewport.
Task<> showSelectionMenu(QTextEdit* text, QPoint at);

/// The menu of a field that can be edited: cut, copy, paste and select all. `editor` is a `QLineEdit` or a
/// `QPlainTextEdit`; `at` is in the coordinates of the line edit, or of the text area's viewport.
Task<> showEditMenu(QWidget* editor, QPoint at);

} // namespace vantrel
