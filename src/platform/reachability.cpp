#include "platform/reachability.h"

#include <QNetworkInformation>
#include <QTimer>

namespace vantrel {
namespace {

/// Longer than a start takes on a slow till.
constexpr std::chrono::milliseconds backendDelay{1'000};

class SystemReachability : public Reachability {
public:
    /// Loading the system's backend takes 10–25 ms of the UI thread, and the loader's lock that the window's building
    /// needs too: it is loaded once the till has shown its first screen. Until then the till counts as online, as on
    /// a system without a backend, and it hears of a change if it is not.
    SystemReachability()
    {
        QTimer::singleShot(backendDelay, &guard_, [this] { follow(); });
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
