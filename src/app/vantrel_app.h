#pragma once

#include "app/away_watch.h"
#include "shared/app_window.h"

namespace vantrel {

namespace auth {
struct AuthState;
}

/// The main window. It keeps the live order feed bound while a user is signed in, and returns to the login screen
/// when the session ends. Build it after `startUp`, and destroy it before `sl.reset()`.
class VantrelApp : public AppWindow {
public:
    VantrelApp();

private:
    /// The customer display starts only after the first frame.
    void paintEvent(QPaintEvent* event) override;
    /// The first dialog opened then finds its shadow kept.
    void prepareOverlaysOnceIdle();
    /// The first question of a run then finds its glyphs loaded.
    void prepareDialogsWhenIdle(int step);
    void followSettings();
    void onAuthChanged(const auth::AuthState& state);
    void bindMenuOrderFeed(const auth::AuthState& state);
    void onAway();
    void onBack();

    bool painted_ = false;
    bool signedIn_ = false;
    AwayWatch away_{[this] { onAway(); }, [this] { onBack(); }};
};

} // namespace vantrel
