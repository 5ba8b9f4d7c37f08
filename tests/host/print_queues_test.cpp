/*
 * Runs queue listing, readiness checks and raw printing against a scripted spooler whose clock
 * moves only when someone sleeps. A test loads the Till queue with answers, calls the function,
 * then compares the DeviceResult and the calls that the queue recorded. Answers held in deques are
 * used up, while plain fields such as state and endError hold until set again. Recorded calls pile
 * up within a test, so later checks look at the last one only.
 */
#include "host/devices/print_queues.h"

#include "scripted_devices.h"

#include <gtest/gtest.h>

namespace vantrel::host {
namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;
using scripted::jobId;
using scripted::jobPrinted;
using scripted::jobPrinting;

class PrintQueues : public testing::Test {
protected:
    SpoolerResult print(std::size_t count = 1000)
    {
        return PrintRawToSpooler(*machine.spooler, *machine.clock, "Till", scripted::sampleBytes(count), 20s);
    }

    scripted::Machine machine;
    // Looking the name up creates the entry, which is what installs Till. Must stay declared after
    // machine, since its initializer reads it.
    scripted::Queue& queue = machine.spooler->installed["Till"];
};

TEST_F(PrintQueues, ListsRealPrintersByKindOfPort)
{
    // Given out of order to show the sorting: USB, COM, LPT, then network. The NUL: port is
    // dropped, and so is the XPS writer despite its USB port; its driver name and com3 are in
    // lower case to show that case doesn't matter.
    machine.spooler->records = {
        {"Kitchen", "IP_10.0.0.5", "Generic", {}, false},
        {"Serial", "com3", "Generic", {.status = 0, .attributes = 0x400}, false},
        {"Void", "NUL:", "Generic", {}, false},
        {"Documents", "USB009", "microsoft xps document writer v4", {}, false},
        {"", "USB002", "Generic", {}, false},
        {"Parallel", "LPT1", "Generic", {}, true},
        {"Till", "USB001", "Generic", {}, false},
    };
    Calls listed;
    for (const auto& printer : ListInstalledPrinters(*machine.spooler))
        listed.push_back(printer.name + (printer.isDefault ? " default" : "") + (printer.ready ? "" : " off"));
    EXPECT_EQ(listed, (Calls{"Till", "Serial off", "Parallel default", "Kitchen"}));
}

TEST_F(PrintQueues, AQueueThatIsNotReadyGetsNoJob)
{
    // Combined values pin down which reason wins: attribute 0x400 beats status 0x1, 0x1 beats the
    // 0x4 in 0x5, and 0x4 beats 0x1000.
    const std::pair<Fallible<QueueState>, std::string> cases[] = {
        {{QueueState{0x1, 0x400}}, "offline"},
        {{QueueState{0x5, 0}}, "paused"},
        {{QueueState{0x1004, 0}}, "being_deleted"},
        {{QueueState{0x1000, 0}}, "not_available"},
        {{std::nullopt, 1722}, "status_failed code=1722"},
    };
    for (const auto& [state, reason] : cases) {
        queue.state = state;
        EXPECT_EQ(CheckPrinterReady(*machine.spooler, "Till"), (DeviceResult{false, reason}));
        EXPECT_EQ(print(), (DeviceResult{false, reason}));
    }
    EXPECT_EQ(queue.calls, Calls{});
    EXPECT_EQ(CheckPrinterReady(*machine.spooler, "").reason, "not_found code=1801");
    EXPECT_EQ(CheckPrinterReady(*machine.spooler, "Other").reason, "not_found code=5");
}

TEST_F(PrintQueues, ErrorPaperOutAndTheOfflineBitStillCountAsReady)
{
    // Status 0x80 alone doesn't make a queue offline; attribute 0x400 in the test above does.
    queue.state = {QueueState{0x2 | 0x10 | 0x80, 0}};
    EXPECT_EQ(CheckPrinterReady(*machine.spooler, "Till"), (DeviceResult{true, "ready"}));
}

TEST_F(PrintQueues, SendsOneRawDocumentInPiecesAndResumesAfterAShortWrite)
{
    // The first write takes 1000 of 1048576 bytes, so the second starts at offset 1000 and ends at
    // 1049576, which leaves 50424 for the third.
    queue.writes = {{1000}};
    EXPECT_EQ(print(1'100'000), (DeviceResult{true, "ok unverified"}));
    EXPECT_EQ(queue.calls,
              (Calls{"start Vantrel POS RAW", "write 1048576", "write 1048576", "write 50424", "end page", "end"}));
    EXPECT_TRUE(queue.received == scripted::sampleBytes(1'100'000));
}

TEST_F(PrintQueues, Error1804RetriesAsXpsPass)
{
    queue.startErrors = {1804};
    // A page that can't be started doesn't fail the job, but then no "end page" may follow.
    queue.pageStarts = false;
    EXPECT_TRUE(print().ok);
    EXPECT_EQ(queue.calls, (Calls{"start Vantrel POS RAW", "start Vantrel POS XPS_PASS", "write 1000", "end"}));

    queue.startErrors = {1804, 5};
    EXPECT_EQ(print(), (DeviceResult{false, "start_failed code=5"}));
    // Any second attempt would show up as a last call with XPS_PASS.
    queue.startErrors = {6};
    EXPECT_EQ(print(), (DeviceResult{false, "start_failed code=6"}));
    EXPECT_EQ(queue.calls.back(), "start Vantrel POS RAW");
}

TEST_F(PrintQueues, AFailedWriteAbortsTheJob)
{
    queue.writes = {{1'048'576}, {1'048'576}, {std::nullopt, 63}};
    EXPECT_EQ(print(3'145'728), (DeviceResult{false, "write_failed code=63 sent=2097152/3145728"}));
    EXPECT_EQ(queue.calls.back(), "abort");
}

TEST_F(PrintQueues, TheJobIsFollowedToItsVerdictAndDeletedUnlessItPrinted)
{
    // Error 87 on a status read counts as the job having left the queue, so the byte count
    // decides; error 1722 means the job was lost.
    const Fallible<std::uint32_t> gone{std::nullopt, 87};
    const auto counted = [](JobId job, std::uint32_t bytes) { return JobChanges{{{job, bytes}}, false}; };
    // Failure bits beat the printed bit: 0x40A with 0x80 gives 0x48a. A printed job with 500 of
    // 1000 bytes counted is incomplete, and counts for job 8 are ignored, which leaves job 7
    // unverified. A set flag in JobChanges makes the code ask refresh(), hence 999.
    const struct {
        std::deque<Fallible<std::uint32_t>> statuses;
        std::deque<JobChanges> changes;
        DeviceResult verdict;
    } cases[] = {
        {{{jobPrinting}, {0x40}}, {}, {false, "job_failed status=0x40"}},
        {{{0x40A | jobPrinted}}, {}, {false, "job_failed status=0x48a"}},
        {{{jobPrinted}}, {counted(jobId, 500)}, {false, "incomplete printed=500/1000"}},
        {{gone}, {counted(jobId, 500), counted(jobId, 1000)}, {true, "ok"}},
        {{{0x1000}}, {counted(jobId + 1, 10)}, {true, "ok unverified"}},
        {{gone}, {JobChanges{{}, true}}, {false, "incomplete printed=999/1000"}},
        {{{std::nullopt, 1722}}, {}, {false, "job_lost code=1722"}},
    };
    queue.notifies = true;
    queue.refreshed = counted(jobId, 999);
    for (const auto& [statuses, changes, verdict] : cases) {
        queue.statuses = statuses;
        queue.changes = changes;
        EXPECT_EQ(print(), verdict);
        EXPECT_EQ(queue.calls.back(), verdict.ok ? "end" : "delete 7") << verdict.reason;
    }

    queue.endError = 6;
    EXPECT_EQ(print(), (DeviceResult{false, "end_failed code=6"}));
    EXPECT_EQ(queue.calls.back(), "delete 7");
}

} // namespace
} // namespace vantrel::host
