#pragma once

#include "back_office/back_office.h"
#include "platform/app_folders.h"
#include "runtime/service_locator.h"
#include "support/async.h"
#include "support/fake_platform.h"

#include <QTemporaryDir>

namespace vantrel {
struct PlatformLayers;
}

namespace vantrel::test {

namespace sample = back_office::sample;
using back_office::BackOffice;
using back_office::Fault;

/// The real program without its window: started by the real start-up, on a temporary folder, against a stand-in back
/// office that tells the time by the program's clock. Its services are in `sl`.
class Till {
public:
    /// Not started yet.
    explicit Till(BackOffice::Options officeOptions = {});
    virtual ~Till();

    void start();
    /// Ends the program. The files, the secrets and the back office stay.
    void stop();
    void restart();

    /// Pulls or plugs the cable: the system says so, and the back office refuses or takes connections.
    void setOnline(bool online);
    /// Only what the system says; `office.stop()` is the other half.
    void reportNetwork(bool online);

    AppFolders folders() const;

    /// Pushes a marker down the live feed and waits until the program has heard it: what the back office pushed
    /// before it has then arrived.
    void awaitFeed();

    BackOffice office;
    Machine machine;

protected:
    /// What `start` gives the program.
    PlatformLayers platformLayers();
    /// Called at each start, to put in other layers or channel handlers.
    virtual void adjustPlatform(PlatformLayers& /*platform*/) {}

private:
    QTemporaryDir root_;
};

} // namespace vantrel::test
