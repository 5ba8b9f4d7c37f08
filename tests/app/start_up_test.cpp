#include "app/start_up.h"

#include "core/config/feature_flags.h"
#include "core/network/api_client.h"
#include "core/network/connectivity_monitor.h"
#include "core/network/error_mapper.h"
#include "platform/preferences.h"
#include "support/till_fixture.h"

namespace vantrel::test {
namespace {

using StartUp = TillFixture;

TEST_F(StartUp, TalksToTheConfiguredBackOfficeAlsoAfterARestart)
{
    restart();
    ApiClient& api = sl.get<ApiClient>();
    api.authToken = office.tokenFor();
    EXPECT_FALSE(await(api.get("/dashboard/branches/list")).empty());
}

} // namespace
} // namespace vantrel::test
