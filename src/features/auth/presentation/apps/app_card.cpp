/*
 * Builds the tile for one catalogue app: picture and state chip on top, title and description
 * below, and the install or uninstall button at the bottom. The listing arrives as a Prop that is
 * read inside lambdas, so texts and visibility come from the current listing and not from a copy
 * taken at construction. Presses leave through the callbacks in the options; nothing here changes
 * the app itself.
 */
#include "features/auth/presentation/apps/app_card.h"

#include "shared/ui.h"
#include "shared/widgets/app_image.h"

namespace vantrel::auth {
namespace {

enum class Standing { soon, active, inactive };

// Availability is tested first, so an app that is not available counts as `soon` even when it is
// installed. A static app needs no install: available and static with `installed` false still
// gives `active`.
Standing standingOf(const AppListing& app)
{
    if (!app.available)
        return Standing::soon;
    return app.installed || app.isStatic ? Standing::active : Standing::inactive;
}

Node stateChip(Standing standing)
{
    const auto chip = [](const Text& text, Color ink, Color fill) {
        return Label{text, {.role = TextRole::caption, .weight = 700, .color = ink, .maxLines = 1}}
            .padding(10_w, 4_h)
            .decorated({.fill = fill, .radius = fullyRounded});
    };
    switch (standing) {
    case Standing::soon: return chip(tr("appSoon"), AppColors::warning, AppColors::warningBg);
    case Standing::active: return chip(tr("appActive"), AppColors::success, AppColors::successBg);
    // Leaves the switch for the return below, which also covers a value outside the enumerators.
    case Standing::inactive: break;
    }
    return chip(tr("appInactive"), AppColors::labelColor, AppColors::borderColor);
}

// `installed` is fixed for the life of one button, so label, icon, colour and callback are picked
// once by plain conditionals. buildCard makes a new button when the flag flips.
Node changeButton(const AppCard::Options& card, bool installed)
{
    // `isBusy` marks only this card as loading, while `anyBusy` disables the button during a
    // change to another app too. The lambda holds its own copy of the prop and does not depend on
    // `card` outliving the call.
    const Node button = AppButton{{.label = tr(installed ? "appUninstall" : "appInstall"),
                                   .icon = installed ? Icons::deleteOutline : Icons::download,
                                   .enabled = [anyBusy = card.anyBusy] { return !anyBusy(); },
                                   .isLoading = card.isBusy,
                                   .height = 40_h,
                                   .backgroundColor = installed ? AppColors::danger : AppColors::primary,
                                   .borderRadius = 8,
                                   .isOutlined = installed,
                                   .onPressed = installed ? card.onUninstall : card.onInstall}}
                            .alignSelf(Align::end)
                            .named((installed ? "uninstall_" : "install_") + card.app().name);
    // Every card has one: its name says which app it installs or removes.
    QWidget* const widget = button.widget();
    const Text name = actingOn(tr(installed ? "appUninstall" : "appInstall"),
                               [app = card.app] { return app().title(languageCode()); });
    // setAccessibleName takes a finished string, so the Text is evaluated inside the binding.
    bind(widget, [widget, name] { widget->setAccessibleName(name()); });
    return button;
}

Node buildCard(const AppCard::Options& card)
{
    // Copied, so that the lambdas below own their prop; `card` is only a reference to the caller's
    // options.
    const Prop<AppListing> app = card.app;
    const Text description = [app] { return app().description(languageCode()); };
    const Node picture = AppImage{{.url = [app] { return app().image.value_or(QString{}); },
                                   .fit = ImageFit::contain,
                                   .borderRadius = 8,
                                   .fallbackIcon = Icons::extension,
                                   .showPlaceholder = false}};
    // The chip is keyed by standing and the button by the installed flag, so a new title alone
    // changes neither key. The second Spacer takes up the free height above the button.
    return Column{
        Row{picture.size(52_r), Spacer{}, Keyed{[app] { return standingOf(app()); }, stateChip}},
        Gap{12},
        Label{[app] { return app().title(languageCode()); }, {.role = TextRole::figure}},
        Label{description, {.size = 13_sp, .color = AppColors::labelColor}}
            .padding({.top = 4_h})
            .visible([description] { return !description().isEmpty(); }),
        Spacer{},
        Keyed{[app] { return app().installed; }, [card](bool installed) { return changeButton(card, installed); }}
            .padding({.top = 12})
            .visible([app] { return !app().isStatic && app().available; }),
    }
        .padding(16)
        .decorated({.fill = AppColors::cardColor, .border = AppColors::borderColor, .radius = 12});
}

} // namespace

AppCard::AppCard(const Options& options) : Node(buildCard(options)) {}

} // namespace vantrel::auth
