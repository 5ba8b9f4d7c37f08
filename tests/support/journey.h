#pragma once

#include "core/localization/text.h"
#include "runtime/service_locator.h"
#include "shared/navigation/routes.h"
#include "support/fake_clock.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <gmock/gmock.h>

namespace vantrel::test {

/// The whole program in English on a desktop, started but with its window not yet open, so that a test can set the
/// scene first. Time stands still until `clock.advance`.
///
///     office.openDrawer();
///     openWindow();
///     signInAs(sample::cashier);
///     tap("pay");
class Journey : public testing::Test, public TillWindow {
protected:
    using TillWindow::TillWindow;

    void SetUp() override
    {
        start();
        setLanguage("en");
    }

    void TearDown() override
    {
        closeWindow();
        stop();
    }

    /// The translation of `key` in the window's language.
    static QString said(const QString& key) { return vantrel::tr(key); }

    FakeClock clock;
};

} // namespace vantrel::test
