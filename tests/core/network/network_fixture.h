/*
 * Gives network tests a fake clock, a back office and a client that already carries a token for
 * it, plus helpers to send a sale, await held requests and extract an expected failure. The
 * constructor points the shared API configuration at this office, and `pointAt` can turn it
 * elsewhere later.
 */
#pragma once

#include "back_office/back_office.h"
#include "core/config/configuration.h"
#include "core/network/api_client.h"
#include "core/network/server_health_monitor.h"
#include "support/async.h"
#include "support/fake_clock.h"

#include <gmock/gmock.h>

namespace vantrel::test {

using back_office::BackOffice;
using back_office::Fault;

inline constexpr char branches[] = "/dashboard/branches/list";
inline constexpr char makeOrder[] = "/dashboard/cashier/make-order";

/// A signed-in client without the features' hooks.
class NetworkFixture : public testing::Test {
protected:
    explicit NetworkFixture(BackOffice::Options options = {}) : office(std::move(options))
    {
        ApiConstants::configure(Configuration::parse(office.envFile()));
        api.authToken = office.tokenFor();
    }

    // Runs while the clock, office and client still exist, so cancelled work cannot reach a
    // destroyed member.
    void TearDown() override { cancelPendingWork(); }

    static void pointAt(const QString& baseUrl)
    {
        ApiConstants::configure(Configuration::parse("API_PROD_BASE_URL=" + baseUrl.toUtf8()));
    }

    void waitForHeld(int count)
    {
        waitUntil([&] { return office.heldCount() == count; }, "held requests");
    }

    Task<Json> sell() { return api.post(makeOrder, {.body = back_office::sample::cashSale()}); }

    // The order of these members matters: `api` is built from `health`, and destruction runs
    // backwards, so the clock outlives everything that may use it.
    FakeClock clock;
    BackOffice office;
    ServerHealthMonitor health;
    ApiClient api{health};
};

/// The failure that the task must end with.
template <typename Failure, typename T>
Failure failureOf(Task<T> task)
{
    try {
        // A failure of another type is not caught here and goes on to the test.
        await(std::move(task));
    } catch (const Failure& failure) {
        return failure;
    }
    throw std::logic_error("The call succeeded");
}

} // namespace vantrel::test
