#pragma once

#include "features/driver/data/driver_assignment_chime.h"
#include "features/driver/domain/driver_repository.h"
#include "runtime/bloc.h"

#include <QSet>

namespace vantrel::driver {

struct DriverState {
    QList<DriverOrder> orders;
    bool isLoading = false;
    BoardFeedStatus feedStatus = BoardFeedStatus::Live;
    bool hasLoaded = false;
    bool isTracking = false;

    bool operator==(const DriverState&) const = default;
};

/// The board screen opened; `isDriverView` for a driver on their own board.
struct DriverStarted {
    bool isDriverView = false;
    bool operator==(const DriverStarted&) const = default;
};
struct DriverStopped {
    bool operator==(const DriverStopped&) const = default;
};
struct DriverRefreshRequested {
    bool operator==(const DriverRefreshRequested&) const = default;
};
/// Added by the state holder itself.
struct DriverRepoChanged {
    bool operator==(const DriverRepoChanged&) const = default;
};

using DriverEvent = std::variant<DriverStarted, DriverStopped, DriverRefreshRequested, DriverRepoChanged>;

/// Mirrors the delivery board, and chimes when a driver is given a new order. For actions, screens call the
/// repository.
class DriverBloc : public Bloc<DriverEvent, DriverState> {
public:
    DriverBloc(DriverRepository& repository, Audio& audio, std::function<bool()> soundOn);
    ~DriverBloc() override;

private:
    void handle(DriverEvent event) override;
    void on(DriverStarted event);
    void on(DriverStopped);
    Task<> on(DriverRefreshRequested);
    void on(DriverRepoChanged);

    void noticeAssignments();
    DriverState fromRepository() const;

    DriverRepository& repository_;
    DriverAssignmentChime chime_;
    std::function<bool()> soundOn_;
    bool isDriverView_ = false;
    /// Absent until the first announcement after a start, so that the first load never chimes.
    std::optional<QSet<QString>> seen_;
    Subscription watch_;
};

} // namespace vantrel::driver
