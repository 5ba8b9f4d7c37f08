#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"
#include "shared/kit/text_layout.h"

namespace vantrel {

/// An outlined field that edits `text`, which must outlive it. Setting `text` changes the field and calls no handler.
struct TextField : Node {
    struct Options {
        /// The object name of the editor itself.
        QString name;
        /// For screen readers; the hint when empty.
        Text label;
        Text hint;
        Prop<Icons> icon = Icons::none;
        Node leading;
        Node trailing;
        /// Size, weight, colour, alignment and `ltr` apply.
        TextStyle style{.size = 15_sp};
        /// Of a single line; the least for a text area.
        Prop<Length> height = 48_h;
        /// More than one makes a text area that high, in which Enter starts a new line.
        int lines = 1;
        /// More than `lines` makes a text area that grows with its text up to so many.
        int growsTo = 0;
        Prop<Length> radius = 12;
        Prop<Color> fill = AppColors::cardColor;
        Prop<Color> border = AppColors::inputBorder;
        Prop<bool> enabled = true;
        Prop<bool> obscured = false;
        /// Shown under the field, which turns red, while it is not empty.
        Text error;
        Qt::InputMethodHints keyboard;
        /// Turns what was typed or pasted into what the field holds.
        std::function<QString(const QString&)> filter;
        bool autofocus = false;
        /// So that the first key typed replaces what is there.
        bool selectAllOnFocus = false;
        std::function<void(const QString&)> onChanged;
        /// Enter; without it Enter moves on to the next control.
        Callback onSubmitted;
        std::function<void(bool focused)> onFocusChanged;
    };
    TextField(Var<QString>& text, Options options);

    /// The line edit or text area, to give it the focus.
    QWidget* editor() const { return editor_; }

private:
    QWidget* editor_;
};

/// Gives `widget` the keyboard focus once it is part of its page.
void focusWhenShown(QWidget* widget);

/// Opens the menu of cut, copy and paste that a right click on a field's editor asks for, at `at` in the coordinates
/// of the editor (of its viewport, for a text area).
using FieldMenu = std::function<void(QWidget* editor, QPoint at)>;
/// Set once by the window, since the menu is an overlay of its page. Without it a field opens Qt's own.
void setFieldMenu(FieldMenu open);

} // namespace vantrel
