/*
 * Declares the catalogue page, whose Var members hold its state while its methods derive nodes
 * from them or run the actions that change them.
 */
#pragma once

#include "core/auth/restaurant_apps.h"
#include "runtime/action.h"
#include "shared/kit/node.h"

namespace vantrel::auth {

/// The catalogue of the account's apps, with install and uninstall.
class AppsScreen : public View {
public:
    AppsScreen();

private:
    enum class Phase { loading, failed, empty, listed };

    Phase phase() const;
    Node bodyFor(Phase phase);
    Node grid();

    Action load();
    Action confirmUninstall(AppListing app);
    Action change(QString name, bool install);
    void markInstalled(const QString& name, bool installed);

    // Empty until a load succeeds, which is how phase() tells a failed load from an empty
    // catalogue.
    Var<std::optional<QList<AppListing>>> apps_;
    Var<QString> error_;
    Var<bool> loading_;
    Var<std::optional<QString>> busyApp_;
};

} // namespace vantrel::auth
