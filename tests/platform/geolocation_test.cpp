/*
 * Runs the system geolocation over a source given as a path, once with a recorded track and once
 * with a path that does not exist. The first test writes the track to a temporary folder, then
 * asks for service, permission and position in the order a caller would. The second accepts two
 * ways of reporting the missing source.
 */
#include "platform/geolocation.h"
#include "support/async.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace vantrel {
namespace {

/// A recorded track that stands still in Riyadh, as a development run uses.
QString writeTrack(const QTemporaryDir& folder)
{
    const QString path = folder.filePath("riyadh.nmea");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // NMEA gives degrees and minutes run together: 2442.8160 is 24 + 42.8160 / 60 = 24.7136, and
    // 04640.5180 is 46 + 40.5180 / 60 = 46.6753.
    file.write("$GPRMC,120000.00,A,2442.8160,N,04640.5180,E,0.0,0.0,100326,,,A*5E\r\n"
               "$GPGGA,120000.00,2442.8160,N,04640.5180,E,1,08,1.0,600.0,M,0.0,M,,*55\r\n"
               "$GPRMC,120001.00,A,2442.8160,N,04640.5180,E,0.0,0.0,100326,,,A*5F\r\n"
               "$GPGGA,120001.00,2442.8160,N,04640.5180,E,1,08,1.0,600.0,M,0.0,M,,*54\r\n");
    return path;
}

TEST(Geolocation, ARecordedTrackGivesItsPosition)
{
    const QTemporaryDir folder;
    const auto geolocation = systemGeolocation(writeTrack(folder));
    EXPECT_TRUE(test::await(geolocation->isServiceEnabled()));
    EXPECT_EQ(test::await(geolocation->checkPermission()), LocationPermission::whileInUse);
    const GeoPosition here = test::await(geolocation->currentPosition());
    EXPECT_NEAR(here.latitude, 24.7136, 1e-4);
    EXPECT_NEAR(here.longitude, 46.6753, 1e-4);
    EXPECT_TRUE(test::await(geolocation->lastKnownPosition()));
    // A second request must be answered too, although the track covers just two seconds.
    EXPECT_NEAR(test::await(geolocation->currentPosition()).latitude, 24.7136, 1e-4);
}

TEST(Geolocation, AMissingSourceCountsAsSwitchedOff)
{
    const auto geolocation = systemGeolocation("/nonexistent/track.nmea");
    // Either the service reports itself off, or it reports itself on and the request for a
    // position throws.
    const bool enabled = test::await(geolocation->isServiceEnabled());
    if (enabled)
        EXPECT_THROW(test::await(geolocation->currentPosition()), Error);
}

} // namespace
} // namespace vantrel
