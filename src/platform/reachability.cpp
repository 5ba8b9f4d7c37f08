#include "platform/reachability.h"

#include <QNetworkInformation>
#include <QTimer>

namespace vantrel {
namespace {

class SystemReachability : public Reachability {
public:
    SystemReachability()
    {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return;
        const QNetworkInformation* const system = QNetworkInformation::instance();
        QObject::connect(system, &QNetworkInformation::reachabilityChanged, &guard_, [this] { notify(); });
        QObject::connect(system, &QNetworkInformation::transportMediumChanged, &guard_, [this] { notify(); });

        // Listeners start out online, and a till that boots without a network would see no change.
        QTimer::singleShot(0, &guard_, [this] {
            if (!isOnline())
                notify();
        });
    }

    bool isOnline() const override
    {
        const QNetworkInformation* const system = QNetworkInformation::instance();
        return !system || system->reachability() != QNetworkInformation::Reachability::Disconnected;
    }

private:
    QObject guard_;
};

} // namespace

std::unique_ptr<Reachability> systemReachability()
{
    return std::make_unique<SystemReachability>();
}

} // namespace vantrel
