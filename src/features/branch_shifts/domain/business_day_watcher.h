#pragma once

#include "features/branch_shifts/domain/branch_shifts_repository.h"
#include "runtime/clock.h"
#include "runtime/stream.h"

namespace vantrel {
class AppEventBus;
}

namespace vantrel::menu {
class BranchRepository;
}

namespace vantrel::branch_shifts {

/// Follows the selected branch through its day, and posts `BusinessDayEnded` when its last shift is over.
class BusinessDayWatcher {
public:
    struct Hooks {
        /// The selected branch's opening periods today.
        std::function<int()> expectedShiftsToday;
        std::function<bool()> isSignedIn;
    };

    BusinessDayWatcher(BranchShiftsRepository& shifts, menu::BranchRepository& branches, AppEventBus& bus, Hooks hooks);

    void start();
    /// Checks at once, unless a check is running: that one will arm the next timer.
    void refresh();

private:
    Task<> check();
    void follow(const ShiftDayStatus& status, const QString& branchId);
    void schedule(std::chrono::seconds wait);
    void onTimer();
    void announce(const QString& branchId, qint64 endedAt);
    void warnOnShiftCountMismatch(const ShiftDayStatus& status) const;
    QString selectedBranchId() const;

    BranchShiftsRepository& shifts_;
    menu::BranchRepository& branches_;
    AppEventBus& bus_;
    Hooks hooks_;
    Timer timer_;
    Subscription branchChanges_;
    bool checking_ = false;
    /// In Unix seconds, while the day's last shift runs.
    std::optional<qint64> lastShiftEndsAt_;
};

} // namespace vantrel::branch_shifts
