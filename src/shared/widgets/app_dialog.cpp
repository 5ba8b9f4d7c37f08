#include "shared/widgets/app_dialog.h"

#include "shared/ui.h"

namespace vantrel {
namespace {

constexpr Color destructiveRed{0xFFF44336};

const DialogOptions frame{.name = "appDialog", .width = 340_w};

Node card(Icons icon, Color accent, const Text& title, const Text& message, const Node& buttons,
          const Text& note = QString{})
{
    const Node content = Column{
        IconTile{{.icon = icon,
                  .size = 64_w,
                  .iconSize = 30_sp,
                  .color = accent,
                  .fill = accent.withAlpha(0.12),
                  .radius = fullyRounded}},
        Gap{18_h},
        Label{title, {.size = 19_sp, .weight = 700, .align = Align::center}}.named("dialogTitle"),
        Gap{8},
        Label{message, {.color = AppColors::labelColor, .align = Align::center, .lineHeight = 1.5}}.named(
            "dialogMessage"),
        When{[note] { return !note().isEmpty(); },
             [note] {
                 return Label{note, {.size = 12_sp, .color = AppColors::labelColor, .align = Align::center}}
                     .padding({.top = 10_h})
                     .named("dialogNote");
             }},
    };
    return Column{Scroll{content}.expanded(), Gap{24}, buttons}.padding({24, 28_h, 24, 20_h});
}

Node filledButton(const Text& label, Icons icon, Color accent, Callback onPressed)
{
    // White, except on the pale accents of the dark theme.
    const Color ink = accent.light == accent.dark ? AppColors::white : AppColors::onFill(accent);
    return AppButton{{.label = label,
                      .icon = icon,
                      .height = 50_h,
                      .backgroundColor = accent,
                      .foregroundColor = ink,
                      .onPressed = std::move(onPressed)}}
        .named("dialogConfirm");
}

} // namespace

Task<std::optional<bool>> AppDialog::confirm(QWidget* context, Question question)
{
    const Color accent = question.accentColor.value_or(question.isDestructive ? destructiveRed : AppColors::teal);
    return showDialog<bool>(context, frame, [=](const Closer<bool>& close) {
        const Node cancel = AppButton{{.label = question.cancelLabel,
                                       .height = 50_h,
                                       .backgroundColor = AppColors::borderColor,
                                       .foregroundColor = AppColors::titleColor,
                                       .isOutlined = true,
                                       .onPressed = close.with(false)}};
        const Node confirm = filledButton(question.confirmLabel, question.confirmIcon, accent, close.with(true));
        return card(question.icon, accent, question.title, question.message,
                    Column{confirm, cancel.named("dialogCancel")}.spacing(10_h), question.note);
    });
}

Task<> AppDialog::info(QWidget* context, Notice notice)
{
    return withoutResult(showDialog(context, frame, [=](const Closer<>& close) {
        return card(notice.icon, notice.accentColor, notice.title, notice.message,
                    filledButton(notice.buttonLabel, Icons::none, notice.accentColor, close));
    }));
}

} // namespace vantrel
