/*
 * Makes a test wait until the kitchen board's changes are sent and answered, by polling the
 * repository and the back office's count.
 */
#include "support/kitchen_driver.h"

#include "features/kitchen/data/kitchen_repository_impl.h"
#include "runtime/service_locator.h"
#include "support/async.h"

namespace vantrel::test::kitchen_board {

void waitForTheAnswer()
{
    waitUntil(
        [] {
            return !static_cast<kitchen::KitchenRepositoryImpl&>(sl.get<kitchen::KitchenRepository>()).isAdvancing();
        },
        "the change answered");
}

void waitForChanges(const back_office::BackOffice& office, int count)
{
    // The match is exact: a count already above `count` does not end the wait.
    waitUntil([&] { return office.count(update) == count; }, "the change");
    waitForTheAnswer();
    settle();
}

} // namespace vantrel::test::kitchen_board
