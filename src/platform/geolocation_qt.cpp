/*
 * Turns the signals of a Qt position source into tasks. The source is made at the first call that
 * needs it and shared by the later ones. A refused access is noted when a request fails and shows
 * in the next permission check; until then permission counts as given.
 */
#include "platform/geolocation.h"

#include <QDesktopServices>
#include <QGeoPositionInfoSource>
#include <QUrl>

namespace vantrel {
namespace {

/// Qt 6.4 has no permission interface: a refusal shows only as an access error, and then stays for good.
class QtGeolocation : public Geolocation {
public:
    explicit QtGeolocation(QString sourceFile) : sourceFile_(std::move(sourceFile)) {}

    Task<bool> isServiceEnabled() override
    {
        // A source that cannot be made counts as switched off, like one whose backend has closed.
        // Other errors, a refusal among them, leave the service on.
        QGeoPositionInfoSource* positions = source();
        co_return positions && positions->error() != QGeoPositionInfoSource::ClosedError;
    }

    Task<LocationPermission> checkPermission() override
    {
        co_return refused_ ? LocationPermission::deniedForever : LocationPermission::whileInUse;
    }

    Task<LocationPermission> requestPermission() override { return checkPermission(); }

    Task<GeoPosition> currentPosition() override
    {
        QGeoPositionInfoSource* positions = source();
        if (!positions)
            throw Error("No position source");
        const Completer<GeoPosition> answer;
        // Lives in the coroutine's frame, so both connections end with this call while the shared
        // source lives on.
        QObject context;
        QObject::connect(
            positions, &QGeoPositionInfoSource::positionUpdated, &context, [answer](const QGeoPositionInfo& info) {
                if (info.isValid())
                    answer.complete(GeoPosition{info.coordinate().latitude(), info.coordinate().longitude()});
            });
        QObject::connect(positions, &QGeoPositionInfoSource::errorOccurred, &context,
                         [this, answer](QGeoPositionInfoSource::Error error) {
                             // Joined with `|=`, so that a later failure of another kind does not
                             // clear an earlier refusal.
                             refused_ |= error == QGeoPositionInfoSource::AccessError;
                             answer.fail(Error("The position source failed"));
                         });
        // Asked only once both signals are connected, since the source may report an error during
        // this very call.
        positions->requestUpdate();
        co_return co_await answer.future();
    }

    Task<std::optional<GeoPosition>> lastKnownPosition() override
    {
        QGeoPositionInfoSource* positions = source();
        if (!positions)
            co_return std::nullopt;
        const QGeoPositionInfo info = positions->lastKnownPosition();
        if (!info.isValid())
            co_return std::nullopt;
        co_return GeoPosition{info.coordinate().latitude(), info.coordinate().longitude()};
    }

    bool openAppSettings() override
    {
#ifdef Q_OS_WIN
        return QDesktopServices::openUrl(QUrl("ms-settings:privacy-location"));
#else
        return false;
#endif
    }

private:
    /// Made on first use: a backend may ask the system for access as soon as it exists.
    QGeoPositionInfoSource* source()
    {
        // When creation yields null, the next call tries again.
        if (!source_) {
            if (!sourceFile_.isEmpty())
                source_.reset(QGeoPositionInfoSource::createSource(
                    "nmea", {{"nmea.source", QUrl::fromLocalFile(sourceFile_).toString()}}, nullptr));
            else
                source_.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
        }
        return source_.get();
    }

    QString sourceFile_;
    std::unique_ptr<QGeoPositionInfoSource> source_;
    bool refused_ = false;
};

} // namespace

std::unique_ptr<Geolocation> systemGeolocation(const QString& source)
{
    return std::make_unique<QtGeolocation>(source);
}

} // namespace vantrel
