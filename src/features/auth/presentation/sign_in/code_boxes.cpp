/*
 * Shows a short numeric code as a row of boxes while one transparent line edit does the real
 * input. Typed or pasted text goes through edited(), which cleans it, writes it back to the field
 * and stores it in the caller's variable. The boxes draw from that variable and from the focus
 * state, never from the field itself.
 */
#include "features/auth/presentation/sign_in/code_boxes.h"

#include "shared/kit/wrap_layout.h"
#include "shared/ui.h"

#include <QLineEdit>

namespace vantrel::auth {

CodeBoxes::CodeBoxes(Var<QString>& code, Text label, Prop<bool> busy, Callback onCompleted)
    : View(new StackLayout),
      code_(code),
      busy_(std::move(busy)),
      onCompleted_(std::move(onCompleted)),
      field_(new QLineEdit)
{
    const Group boxes = Row{}.spacing(12_w).justify(Align::center);
    for (int index = 0; index < length; ++index)
        boxes.add(box(index));
    // Fixed from left to right, so the digits keep their order in a right-to-left language.
    boxes.opacity(Motion::follow([this] { return busy_() ? 0.5 : 1.0; }, 150)).leftToRight().attachTo(this);

    field_->setInputMethodHints(Qt::ImhDigitsOnly);
    field_->setContextMenuPolicy(Qt::NoContextMenu);
    field_->installEventFilter(this);
    Node{field_}.opacity(0).named("code").attachTo(this);
    // Reads code_ as well as the label, so a change made by the owner, such as clearing the code,
    // also reaches the hidden field.
    bind(this, [this, label = std::move(label)] {
        field_->setAccessibleName(label());
        field_->setText(code_());
    });
    // textEdited comes from the user's edits and not from setText(), so writing the field in code
    // does not lead back into edited().
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& typed) { edited(typed); });
    focusWhenShown(field_);
}

Node CodeBoxes::box(int index)
{
    const auto filled = [this, index] { return index < code_().size(); };
    const auto active = [this, index] {
        // With two digits typed the third box, index 2, is active. With all four typed, min(4, 3)
        // keeps the last box active instead of pointing past the row.
        return focused_() && !busy_() && index == std::min<qsizetype>(code_().size(), length - 1);
    };
    const auto border = [=] {
        return active() ? AppColors::accent : filled() ? AppColors::placeholder : AppColors::inputBorder;
    };
    const Node digit =
        Label{[this, index] { return code_().mid(index, 1); }, {.role = TextRole::display, .align = Align::center}};
    const Node caret = Box{{.fill = AppColors::accent}}.width(2).height(26_h).pinned(Align::center, Align::center);

    return Stack{digit, caret.visible([=] { return active() && !filled(); })}
        .decorated(
            {.fill = Motion::blend([=] { return active() || filled(); }, AppColors::subtleBg, AppColors::cardColor),
             .border = border,
             .borderWidth = [=] { return active() ? 1.5 : 1.0; },
             .radius = 14})
        .width(62_w)
        .height(70_w)
        .padding(3)
        .decorated({.border = Motion::blend(active, AppColors::transparent, AppColors::accent.withAlpha(0.16)),
                    .borderWidth = 3,
                    .radius = 17});
}

void CodeBoxes::edited(const QString& typed)
{
    // While busy the held code is put back, which undoes the edit. Otherwise "12-3456" is cut down
    // to "1234".
    const QString code = busy_() ? code_() : digitsOnly(typed).left(length);
    field_->setText(code);
    // A fifth digit typed at the end leaves the code as it was, so completion is not reported a
    // second time.
    if (code_.set(code) && code.size() == length)
        invoke(onCompleted_);
}

bool CodeBoxes::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        focused_.set(event->type() == QEvent::FocusIn);
    // The event is only observed; returning true would keep the field from handling its own focus.
    return false;
}

} // namespace vantrel::auth
