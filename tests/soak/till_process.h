#pragma once

#include "runtime/json.h"

#include <QDateTime>
#include <QLocalServer>
#include <QProcess>

namespace vantrel::soak {

/// Thrown when the till process has ended.
struct TillEnded : std::runtime_error {
    TillEnded() : std::runtime_error("The till process ended") {}
};

/// The cashier's end of the till process. While it waits for an answer, the event loop serves the back office.
class TillProcess {
public:
    explicit TillProcess(QString folder);
    ~TillProcess();

    /// `scene` tells it where the back office and the printer are.
    void launch(Json scene);
    /// With SIGKILL.
    void kill();

    /// Has a step of counter.cpp done, and gives the screen after it.
    const Json& ask(const char* step, Json with = {});
    const Json& screen() const { return screen_; }
    /// The till's clock, which runs on over a restart.
    QDateTime now() const { return now_; }

private:
    QString folder_;
    QLocalServer server_;
    QProcess process_;
    std::unique_ptr<QLocalSocket> socket_;
    Json screen_;
    QDateTime now_{QDate{2026, 3, 10}, QTime{8, 0}};
};

} // namespace vantrel::soak
