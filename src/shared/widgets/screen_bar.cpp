/*
 * Builds the top bar of a page and its tab strip, and keeps a list of the bars so that others can
 * ask where they end. Each bar enters that list through `markAsTopBar` as it is built, and
 * `topBarsBottom` later measures the ones shown in a window. Back button, title and tabs read
 * their state through bindings, so they follow the navigator, the fill and the selected tab.
 */
#include "shared/widgets/screen_bar.h"

#include "shared/ui.h"

#include <QApplication>
#include <QPointer>

namespace vantrel {
namespace {

Node buildBar(const AppScreenBar::Options& options)
{
    // Made before its contents, because the back button looks up its navigator through this
    // widget.
    auto* bar = new View;
    markAsTopBar(bar);
    if (options.fill)
        bar->decoration = {.fill = *options.fill};
    else
        bar->decoration = {
            .fill = AppColors::cardColor, .border = AppColors::borderColor, .borderSides = Sides::bottom};
    // With a fill, the ink is worked out from the fill's current colour at each reading, so the
    // title stays in step when the fill changes.
    const Prop<Color> ink = [fill = options.fill] {
        return fill ? AppColors::onFill((*fill)()) : AppColors::titleColor;
    };

    const Group actions = Row{}.spacing(8);
    for (const Node& action : options.actions)
        actions.add(action);

    const auto goBack = [bar] { Navigator::of(bar).maybePop(); };
    const Node back =
        (options.fill ? barAction(Icons::arrowBack, tr("back"), *options.fill, goBack)
                      : AppIconButton{{.icon = Icons::arrowBack, .tooltip = tr("back"), .onPressed = goBack}})
            .visible([bar] { return Navigator::canPop(bar); })
            .named("back");
    // On a page with no other control the focus that a new page puts on the page itself, before the button shows,
    // comes to it once it shows.
    bind(back.widget(), [button = back.widget(), bar] {
        // While there is no page to go back to, the focus is left where it is.
        if (!Navigator::canPop(bar))
            return;
        const QWidget* focused = QApplication::focusWidget();
        // Takes the focus only from a widget that encloses the button and cannot be reached with
        // Tab, such as the page itself. A focused text field does not enclose the button, so it
        // keeps the focus.
        if (focused && !(focused->focusPolicy() & Qt::TabFocus) && focused->isAncestorOf(button))
            button->setFocus(Qt::OtherFocusReason);
    });
    // A centred title takes the spare width, as it has to be centred within something. Otherwise
    // it keeps its own width and `titleTrailing` follows right after it.
    const Node title =
        options.centerTitle
            ? Label{options.title,
                    {.role = TextRole::title, .size = 16_sp, .color = ink, .align = Align::center, .maxLines = 1}}
                  .expanded()
                  .named("screenTitle")
            : Label{options.title, {.role = TextRole::title, .color = ink, .maxLines = 1}}.named("screenTitle");
    Column{
        Row{back, Row{options.titleLeading, title, options.titleTrailing}.spacing(8).expanded(),
            actions.visible(!options.actions.empty())}
            .spacing(12)
            .paddingBy([] { return Insets::symmetric(isPhone() ? 16 : 24, 0); })
            .height(AppScreenBar::barHeight),
        options.bottom,
    }
        .attachTo(bar);
    return bar;
}

/// The bars marked in every window. They are few, so a toast need not walk the thousands of widgets of a window.
QList<QPointer<QWidget>>& markedBars()
{
    static QList<QPointer<QWidget>> bars;
    // A QPointer turns null when its bar is destroyed. Such entries are dropped at each access, so
    // callers can use the pointers they get without a null check.
    bars.removeIf([](const QPointer<QWidget>& bar) { return bar.isNull(); });
    return bars;
}

/// Also through the windows that a window holds, such as its dialogs.
bool liesUnder(const QWidget* widget, const QWidget* ancestor)
{
    // `parentWidget` leads on from a dialog to the window that holds it, whereas
    // `QWidget::isAncestorOf` stops at a window's edge. The walk starts at the parent, so a widget
    // does not lie under itself.
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

Node buildTabs(const AppScreenTabs::Options& options)
{
    const Group strip = Row{}.align(Align::stretch);
    for (int index = 0; const AppScreenTabs::Tab& tab : options.tabs) {
        // Holds its own copy of `index`, which the loop goes on counting up.
        const auto selected = [index, current = options.selected] { return current() == index; };
        const TextStyle style{
            .size = 15_sp,
            .weight = [selected] { return selected() ? 600 : 500; },
            .color = [selected] { return selected() ? AppColors::iconColor : AppColors::secondaryText; },
            .maxLines = 1};
        // The line is 3 wide on every tab and transparent on those not selected, so selecting a
        // tab changes only its colour.
        const Decoration underline{.border = Motion::blend(selected, AppColors::transparent, AppColors::iconColor),
                                   .borderWidth = 3,
                                   .borderSides = Sides::bottom};
        // Tapping the tab that is already selected calls `onSelected` again. An expansion of 0
        // leaves a scrolling tab at its label's width; 1 gives each tab an equal share.
        strip.add(Tappable{{.label = tab.spoken.value_or(tab.label),
                            .selected = selected,
                            .decoration = underline,
                            .onTap = [index, choose = options.onSelected] { choose(index); }},
                           Row{tab.leading, iconAndLabel(tab.icon, 18_sp, 6, tab.label, style), tab.trailing}
                               .spacing(6)
                               .justify(Align::center)
                               .padding(16, 0)}
                      .expanded(options.isScrollable ? 0 : 1)
                      .named("tab_" + QString::number(index)));
        ++index;
    }
    const Node padded = (options.label ? Node{ChoiceGroup{*options.label, strip}} : Node{strip}).padding(16, 0);
    return (options.isScrollable ? Scroll::horizontal(padded) : padded).height(52_r);
}

} // namespace

AppScreenBar::AppScreenBar(Options options) : Node(buildBar(options)) {}

AppScreenTabs::AppScreenTabs(Options options) : Node(buildTabs(options)) {}

// `fill` is read again whenever the colour is needed, so the icon keeps its contrast when the bar
// changes colour.
Node barAction(Prop<Icons> icon, Text tooltip, Prop<Color> fill, Callback onPressed, Prop<bool> enabled)
{
    return AppIconButton{{.icon = std::move(icon),
                          .tooltip = std::move(tooltip),
                          .enabled = std::move(enabled),
                          .style = AppIconButtonStyle::ghost,
                          .color = [fill] { return AppColors::onFill(fill()); },
                          .onPressed = std::move(onPressed)}};
}

Node refreshAction(Prop<bool> enabled, Callback onPressed)
{
    return AppIconButton{{.icon = Icons::refresh,
                          .tooltip = tr("refresh"),
                          .enabled = std::move(enabled),
                          .tone = AppIconTone::accent,
                          .onPressed = std::move(onPressed)}}
        .named("refresh");
}

void markAsTopBar(QWidget* bar)
{
    // Marking a bar twice keeps a single entry.
    if (!markedBars().contains(bar))
        markedBars().append(bar);
}

int topBarsBottom(const QWidget* window)
{
    int bottom = 0;
    for (const QWidget* bar : std::as_const(markedBars())) {
        // Must come before the mapping below, because `QWidget::mapTo` requires `window` to be a
        // parent of the bar.
        if (!bar->isVisible() || !liesUnder(bar, window))
            continue;
        // `QRect::bottom` is the last row inside the rectangle, hence the 1 added below: a bar at
        // 0 with a height of 64 has its bottom at 63 and ends at 64. In a window 800 high, bars
        // that start at 200 or lower are left out.
        const QRect seen{bar->mapTo(window, QPoint{}), bar->size()};
        // A bar further down belongs to a panel, not to the top of the page.
        if (seen.top() < window->height() / 4)
            bottom = std::max(bottom, seen.bottom() + 1);
    }
    return bottom;
}

} // namespace vantrel
