#include "platform/reachability.h"

#include <QNetworkInformation>
#include <QTimer>

namespace vantrel {
namespace {

class SystemReachability : public Reachability {
public:
    /// Loading the system's backends takes milliseconds, which the start would spend before it can begin: they are
    /// loaded at the first turn of the loop, while the start waits for its fonts. Until then the till counts as
    /// online, as on a system without a backend, and it hears of a change if it is not.
    SystemReachability()
    {
        QTimer::singleShot(0, &guard_, [this] { follow(); });
    }

    bool isOnline() const override
    {
        const QNetworkInformation* const system = QNetworkInformation::instance();
        return !system || system->reachability() != QNetworkInformation::Reachability::Disconnected;
    }

private:
    void follow()
    {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return;
        const QNetworkInformation* const system = QNetworkInformation::instance();
        QObject::connect(system, &QNetworkInformation::reachabilityChanged, &guard_, [this] { notify(); });
        QObject::connect(system, &QNetworkInformation::transportMediumChanged, &guard_, [this] { notify(); });
        // Listeners start out online, and a till that boots without a network would see no change.
        if (!isOnline())
            notify();
    }

    QObject guard_;
};

} // namespace

std::unique_ptr<Reachability> systemReachability()
{
    return std::make_unique<SystemReachability>();
}

} // namespace vantrel
