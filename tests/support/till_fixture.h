#pragma once

#include "support/fake_clock.h"
#include "support/till.h"

#include <gmock/gmock.h>

namespace vantrel::test {

/// A base, so that the clock is there before the back office is made and until the program has ended.
struct WithFakeClock {
    FakeClock clock;
};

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
class TillFixture : public testing::Test, public WithFakeClock, public Till {
protected:
    using Till::Till;

    void SetUp() override { start(); }
    void TearDown() override { stop(); }
};

} // namespace vantrel::test
