#pragma once

#include "support/journey.h"

class QImage;

namespace vantrel::test {

struct Variant {
    QString language;
    bool dark;
    /// "desktop", "tablet" or "phone".
    QString form;
};

/// A walk through some screens, once for each language, theme and window size: `TEST_P(Walk, SignIn)`.
/// `scripts/screenshots` keeps its pictures; as an ordinary test it runs in two variants and keeps nothing.
class Walk : public Journey, public testing::WithParamInterface<Variant> {
protected:
    void SetUp() override;

    /// Opens the window at this variant's size.
    void open();
    bool onPhone() const { return GetParam().form == "phone"; }

    /// Saves the window as "<screen>-<language>-<theme>-<form>.png", and fails on a raw translation key.
    void shot(const QString& screen);
    /// The same for a picture that is not of the window, such as a receipt.
    void save(const QString& screen, const QImage& picture);

    /// Set before `restart()`: the till then finds a customer's screen, whose window is painted but never shown.
    bool withCustomerDisplay = false;

private:
    void adjustPlatform(PlatformLayers& platform) override;
};

} // namespace vantrel::test
