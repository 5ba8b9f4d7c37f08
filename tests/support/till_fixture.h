#pragma once

#include "support/fake_clock.h"
#include "support/till.h"

#include <gmock/gmock.h>

namespace vantrel::test {

/// A started till, signed out, whose time stands still until `clock.advance`.
///
///     TEST_F(MenuTest, SurvivesARestart)
///     {
///         await(sl.get<MenuRepository>().fetch());
///         setOnline(false);
///         restart();
///         ...
///     }
///
/// Take services from `sl` anew after `restart`. To prepare files first, override `SetUp` and call `start` later.
class TillFixture : public testing::Test, public Till {
protected:
    using Till::Till;
    /// The program ends while its clock still exists.
    ~TillFixture() override { stop(); }

    void SetUp() override { start(); }
    void TearDown() override { stop(); }

    FakeClock clock;
};

} // namespace vantrel::test
