/*
 * Asks the system for permission and a position, and checks that the answers agree whatever the
 * machine allows. No particular status is expected, so the test also runs where location is
 * switched off. `release` stands for the sign-out that ends a request still waiting.
 */
#include "features/driver/data/driver_location_service.h"
#include "platform/geolocation.h"
#include "support/async.h"

#include <QTest>

#include <gmock/gmock.h>

#include <iostream>
#include <tuple>

namespace vantrel {
namespace {

using driver::LocationStatus;

const char* nameOf(LocationStatus status)
{
    switch (status) {
    case LocationStatus::ok: return "ok";
    case LocationStatus::serviceDisabled: return "serviceDisabled";
    case LocationStatus::denied: return "denied";
    case LocationStatus::deniedForever: return "deniedForever";
    case LocationStatus::error: return "error";
    }
    return "?";
}

// Whatever this Windows gives, or does not, is one of the statuses, and a request that finds no fix ends at sign-out.
TEST(WindowsGeolocation, TheSystemsAnswerIsAStatusAndAWaitEndsAtSignOut)
{
    const auto geolocation = systemGeolocation();
    driver::DriverLocationService service{*geolocation};
    // The second round shows that the service can be asked again after `release`.
    for (int round = 0; round < 2; ++round) {
        const LocationStatus status = test::await(service.ensurePermission());
        std::cout << "The location service answers " << nameOf(status) << "\n";

        Task<driver::LocationResult> current = service.current();
        // The outcome is ignored on purpose: after two seconds the request may have a fix or still
        // be waiting, and both are valid. Awaiting it only after `release` keeps a missing fix
        // from holding up the test.
        std::ignore = QTest::qWaitFor([&] { return current.isReady(); }, 2000);
        service.release();
        const driver::LocationResult result = test::await(std::move(current));
        std::cout << "A position request ends in " << nameOf(result.status) << "\n";
        EXPECT_EQ(result.location.has_value(), result.status == LocationStatus::ok);
        // Without permission, the position request must give the same reason as the permission
        // request did.
        if (status != LocationStatus::ok)
            EXPECT_EQ(result.status, status);

        test::await(service.lastKnown());
        service.release();
    }
}

} // namespace
} // namespace vantrel
