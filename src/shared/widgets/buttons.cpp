#include "shared/widgets/buttons.h"

#include "shared/kit/canvas.h"
#include "shared/kit/label.h"
#include "shared/kit/motion.h"
#include "shared/kit/tappable.h"

namespace vantrel {
namespace {

Node buildButton(const AppButton::Options& o)
{
    const auto active = [o] { return o.enabled() && !o.isLoading(); };
    const auto content = [o] {
        if (o.foregroundColor)
            return (*o.foregroundColor)();
        return o.isOutlined ? o.backgroundColor() : AppColors::onFill(o.backgroundColor());
    };
    const auto labelColor = [=] {
        if (o.isLoading())
            return AppColors::transparent;
        if (o.enabled())
            return content();
        return o.isOutlined ? AppColors::placeholder : AppColors::white.withAlpha(0.7);
    };

    Decoration surface{.borderWidth = 1.5, .radius = o.borderRadius};
    if (o.isOutlined)
        surface.border = [=] { return active() ? o.backgroundColor() : AppColors::borderColor; };
    else
        surface.fill = [=] { return active() ? o.backgroundColor() : o.backgroundColor().withAlpha(0.5); };

    // The label stays, unseen, under the spinner, so that the button keeps its width. A button that never loads has
    // none: most have none, and it was a fifth of what a dialog's two buttons built.
    const Node label = iconAndLabel(o.icon, 18_sp, 8, o.label,
                                    {.size = o.fontSize, .weight = 600, .color = labelColor, .shrinkToFit = true})
                           .padding(16, 0);
    const bool neverLoads = o.isLoading.isConstant() && !o.isLoading();
    const Node button =
        Tappable{
            {.label = o.accessibleName.value_or(o.label),
             .enabled = active,
             .decoration = surface,
             .ink = content,
             .onTap = o.onPressed},
            neverLoads
                ? label
                : Stack{label, Spinner{22_w, content, 2.5_w}.pinned(Align::center, Align::center).visible(o.isLoading)}}
            .height(o.height);
    return o.fullWidth ? button : button.alignSelf(Align::center);
}

Node buildTextButton(const AppTextButton::Options& o)
{
    const auto color = [o] { return o.enabled() ? o.color() : AppColors::placeholder; };
    return Tappable{
        {.label = o.accessibleName.value_or(o.label),
         .enabled = o.enabled,
         .decoration = {.radius = 10},
         .ink = o.color,
         .onTap = o.onPressed},
        iconAndLabel(o.icon, 18_sp, 6, o.label, {.size = o.fontSize, .weight = 600, .color = color, .maxLines = 1})
            .padding(12, 0)}
        .height(o.height);
}

Node buildPill(const AppChoicePill::Options& o)
{
    return choiceFace(
        {o.label, o.selected, o.enabled, o.icon, o.height, o.onTap, o.role, o.isChoice, o.accessibleName},
        [o](const Prop<bool>& selected) {
            const auto ink = [o, selected] {
                if (selected())
                    return AppColors::onFill(AppColors::iconColor);
                return o.enabled() ? AppColors::titleColor : AppColors::placeholder;
            };
            return ChoiceLook{
                .surface = {.fill = Motion::blend(selected, AppColors::cardColor, AppColors::iconColor, 200),
                            .border = Motion::blend(selected, AppColors::inputBorder, AppColors::iconColor, 200),
                            .radius = fullyRounded},
                .ink = ink,
                .style = {.weight = [selected] { return selected() ? 600 : 500; }, .color = ink, .maxLines = 1},
                .padding = 18_w};
        });
}

Node buildIconButton(const AppIconButton::Options& o)
{
    Decoration surface{.radius = 12};
    if (o.style == AppIconButtonStyle::outlined)
        surface = AppDecor::input();
    else if (o.style == AppIconButtonStyle::tinted)
        surface.fill = [tone = o.tone] { return AppIconButton::toneBg(tone()); };

    const auto glyph = [o] {
        if (!o.enabled())
            return o.color ? (*o.color)().withAlpha(0.5) : AppColors::placeholder;
        return o.color ? (*o.color)() : AppIconButton::toneColor(o.tone());
    };
    const Node button =
        Tappable{{.label = o.tooltip, .enabled = o.enabled, .decoration = surface, .ink = glyph, .onTap = o.onPressed},
                 Center{Icon{o.icon, o.iconSize, glyph}}}
            .size(o.size)
            .tooltip(o.tooltip);
    if (!o.badgeCount)
        return button;
    const Node stack = Stack{button.padding(4), CountBadge{*o.badgeCount}.pinned(Align::end, Align::start)};
    // Named as a whole, it is the button inside that takes the focus, and so the name.
    QObject::connect(stack.widget(), &QObject::objectNameChanged, button.widget(),
                     [button = button.widget()](const QString& name) { button->setObjectName(name); });
    return stack;
}

Node buildBadge(const Prop<int>& count, const Prop<Color>& fill)
{
    const Node badge =
        Center{Label{[count] { return count() > 99 ? "99+" : QString::number(count()); },
                     {.size = 10_sp,
                      .weight = 700,
                      .color = [fill] { return AppColors::onFill(fill()); },
                      .maxLines = 1,
                      .lineHeight = 1.2}}}
            .padding(5, 0)
            .decorated({.fill = fill, .border = AppColors::cardColor, .borderWidth = 1.5, .radius = fullyRounded})
            .minWidth(18_r)
            .height(18_r)
            .visible([count] { return count() > 0; });
    badge.widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    return badge;
}

} // namespace

Node iconAndLabel(Prop<Icons> icon, Length iconSize, Length gap, Text label, TextStyle style)
{
    // A row lays out only what it shows: without an icon ever, there is none to hide.
    if (icon.isConstant() && icon() == Icons::none)
        return Row{Label{std::move(label), style}}.spacing(gap).justify(Align::center);
    return Row{Icon{icon, iconSize, style.color}.visible([icon] { return icon() != Icons::none; }),
               Label{std::move(label), style}}
        .spacing(gap)
        .justify(Align::center);
}

Node choiceFace(ChoiceFace face, const std::function<ChoiceLook(const Prop<bool>& selected)>& look)
{
    auto* const keeper = new QObject;
    const Prop<bool> selected = distinct(keeper, std::move(face.selected));
    const ChoiceLook shown = look(selected);
    const Node choice = Tappable{{.label = face.accessibleName.value_or(face.label),
                                  .enabled = face.enabled,
                                  .selected = face.isChoice ? std::optional{selected} : std::nullopt,
                                  .decoration = shown.surface,
                                  .ink = shown.ink,
                                  .onTap = std::move(face.onTap),
                                  .role = face.role},
                                 iconAndLabel(face.icon, 16_sp, 6, face.label, shown.style).padding(shown.padding, 0)}
                            .height(face.height);
    keeper->setParent(choice.widget());
    return choice;
}

AppButton::AppButton(Options options) : Node(buildButton(options)) {}

AppTextButton::AppTextButton(Options options) : Node(buildTextButton(options)) {}

AppChoicePill::AppChoicePill(Options options) : Node(buildPill(options)) {}

AppIconButton::AppIconButton(Options options) : Node(buildIconButton(options)) {}

CountBadge::CountBadge(Prop<int> count, Prop<Color> fill) : Node(buildBadge(count, fill)) {}

Color AppIconButton::toneColor(AppIconTone tone)
{
    using namespace AppColors;
    static constexpr Color colors[] = {secondaryText, iconColor, danger, success, warning, info};
    return colors[static_cast<int>(tone)];
}

Color AppIconButton::toneBg(AppIconTone tone)
{
    using namespace AppColors;
    static constexpr Color fills[] = {subtleBg, accentBg, dangerBg, successBg, warningBg, infoBg};
    return fills[static_cast<int>(tone)];
}

} // namespace vantrel
