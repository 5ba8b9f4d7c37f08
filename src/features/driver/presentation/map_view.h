#pragma once

#include "runtime/task.h"
#include "shared/kit/node.h"

namespace vantrel::driver {

struct MapPoint {
    double lat = 0;
    double lng = 0;

    bool operator==(const MapPoint&) const = default;
};

struct MapMarker {
    QString id;
    MapPoint position;
    QString title;
    std::optional<QString> snippet;

    bool operator==(const MapMarker&) const = default;
};

/// An embedded map. Qt has none for widgets, so the program's own shows only a notice and never becomes ready; the
/// screen behind it works the same with one that does.
class MapView {
public:
    virtual ~MapView() = default;

    /// What stands in the screen's map area.
    virtual Node node() = 0;
    /// The camera when the map is made; later moves go through `animateTo`.
    virtual void setInitialCamera(MapPoint target, double zoom) = 0;
    virtual void setMarkers(QList<MapMarker> markers) = 0;
    /// Called once, when the map can move its camera.
    virtual void onReady(Callback ready) = 0;
    /// Throws `Error` when the camera cannot move.
    virtual Task<> animateTo(MapPoint target, double zoom) = 0;
    /// Throws `Error` when there is no such marker.
    virtual Task<> showInfoWindow(QString markerId) = 0;
};

/// Makes the map of the driver's map screen; tests put in their own.
using MapViewFactory = std::function<std::unique_ptr<MapView>()>;

/// The map area's notice that this platform has no map.
std::unique_ptr<MapView> noticeMapView();

} // namespace vantrel::driver
