/*
 * Shows the app catalogue and carries out installs and uninstalls from it. phase() derives the
 * body of the page from the list and the loading flag, and the cards read the list and the name of
 * the busy app. load() fills the list; change() patches it after a success and reloads it after a
 * failure. An uninstall passes through a confirmation first, an install does not.
 */
#include "features/auth/presentation/apps/apps_screen.h"

#include "core/network/error_mapper.h"
#include "features/auth/domain/use_cases.h"
#include "features/auth/presentation/apps/app_card.h"
#include "features/auth/presentation/apps/app_change.h"
#include "features/auth/presentation/apps/app_change_failure.h"
#include "shared/ui.h"

namespace vantrel::auth {

AppsScreen::AppsScreen()
{
    load();
    Column{
        AppScreenBar{{.title = tr("appsTitle"),
                      .actions = {refreshAction([this] { return !loading_() && !busyApp_(); }, [this] { load(); })}}},
        Keyed{[this] { return phase(); }, [this](Phase phase) { return bodyFor(phase); }}.expanded(),
    }
        .attachTo(this);
}

AppsScreen::Phase AppsScreen::phase() const
{
    // A list that was loaded once stays on screen: with apps_ set, neither a reload nor its
    // failure brings back the loading or failed body.
    if (!apps_())
        return loading_() ? Phase::loading : Phase::failed;
    return apps_()->isEmpty() ? Phase::empty : Phase::listed;
}

Node AppsScreen::bodyFor(Phase phase)
{
    switch (phase) {
    case Phase::loading: return AppLoading{};
    case Phase::failed:
        return EmptyState{{.icon = Icons::cloudOff,
                           .title = tr("appsLoadFailed"),
                           .message = error_,
                           .action = AppButton{
                               {.label = tr("retry"), .icon = Icons::refresh, .height = 44_h, .onPressed = [this] {
                                    load();
                                }}}.named("retry")}};
    case Phase::empty:
        return EmptyState{{.icon = Icons::extension, .title = tr("noAppsFound"), .message = tr("noAppsMessage")}};
    case Phase::listed: break;
    }
    return Scroll{{.onRefresh = [this]() -> Task<> { return load(); }}, Column{grid()}.padding(16)};
}

Node AppsScreen::grid()
{
    // The app's name identifies it throughout: it keys the cards in the grid, marks the busy one
    // in busyApp_ and finds the entry in markInstalled.
    const auto card = [this](const Prop<AppListing>& app) {
        return AppCard{{.app = app,
                        .isBusy = [this, app] { return busyApp_() == app().name; },
                        .anyBusy = [this] { return busyApp_().has_value(); },
                        .onInstall = [this, app] { change(app().name, true); },
                        .onUninstall = [this, app] { confirmUninstall(app()); }}};
    };
    // Both limits are inclusive: a width of 639 gives one column, 640 gives two and 1000 gives
    // three.
    return Grid{[](int width) { return width >= 1000  ? 3
                                       : width >= 640 ? 2
                                                      : 1; }}.spacing(12).each(
        [this] { return *apps_(); }, &AppListing::name, card);
}

Action AppsScreen::load()
{
    loading_.set(true);
    try {
        // If the call throws, set() is not reached and the earlier list remains.
        apps_.set(co_await BlocScope::of<FetchAppsUseCase>().call(languageCode()));
        error_.set({});
    } catch (const std::exception& error) {
        error_.set(ErrorMapper::friendly(error));
    }
    // Reached after a failure as well, since the handler does not rethrow; otherwise the refresh
    // action would stay disabled.
    loading_.set(false);
}

// Takes the listing by value, because it is read again after the dialog, when the list may have
// been replaced.
Action AppsScreen::confirmUninstall(AppListing app)
{
    const auto answer = co_await AppDialog::confirm(
        this, {.title = tr("uninstallAppTitle").with("app", app.title(languageCode())),
               .message = app.name == u"cashier" ? tr("uninstallCashierWarning") : tr("uninstallAppWarning"),
               .icon = Icons::extensionOff,
               .confirmLabel = tr("appUninstall"),
               .accentColor = AppColors::danger});
    // Any result other than true leaves the app installed.
    if (answer == true)
        change(app.name, false);
}

Action AppsScreen::change(QString name, bool install)
{
    // Set before the request, so that the buttons of all cards and the refresh action are disabled
    // while it runs.
    busyApp_.set(name);
    try {
        const std::optional<QString> message = co_await changeApp(name, install, languageCode());
        // Patches the loaded list, so the card turns over without another fetch.
        markInstalled(name, install);
        AppToast::success(this, message.value_or(tr(install ? "appInstallSuccess" : "appUninstallSuccess")));
    } catch (const std::exception& error) {
        AppToast::error(this, appChangeFailureMessage(error, tr(install ? "appInstallFailed" : "appUninstallFailed")));
        // A failure does not prove that nothing changed, as a timeout can hide a finished install,
        // so the list is fetched again.
        load();
    }
    busyApp_.set(std::nullopt);
}

void AppsScreen::markInstalled(const QString& name, bool installed)
{
    // Edits a copy and hands it back whole through set(). A name that is not in the list changes
    // no entry.
    QList<AppListing> apps = apps_().value_or(QList<AppListing>{});
    for (AppListing& app : apps) {
        if (app.name == name)
            app.installed = installed;
    }
    apps_.set(apps);
}

} // namespace vantrel::auth
