/*
 * Runs a BluetoothLinkManager against a scripted socket stack and clock to pin down when it
 * shares, reopens and retries a connection. Each test queues failures in the stack or lets time
 * pass, calls the manager, and compares the returned reason with what the stack logged. The
 * manager and the test hold the same stack and clock, so a queued failure or a sleep affects the
 * manager's next call.
 */
#include "host/devices/bluetooth_link_manager.h"

#include "scripted_devices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace vantrel::host {
namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

const std::string printer = "AA:BB:CC:DD:EE:FF";
const std::string refused = "connect_failed code=10061";
const Fallible<std::size_t> reset{std::nullopt, 10054};

class BluetoothLinks : public testing::Test {
protected:
    RfcommResult write(LinkId link, std::size_t count = 100) { return links.Write(link, scripted::sampleBytes(count)); }
    Calls takeCalls() { return std::exchange(stack.calls, {}); }

    scripted::Machine machine;
    scripted::Bluetooth& stack = *machine.bluetooth;
    BluetoothLinkManager links{DefaultRfcommHooks(machine.bluetooth, machine.clock)};
};

TEST_F(BluetoothLinks, TwoConnectsToOneAddressShareASocketUntilTheLastCloses)
{
    const auto first = links.Connect("aa-bb-cc-dd-ee-ff");
    const auto second = links.Connect(printer);
    EXPECT_EQ(first.reason, "ok");
    EXPECT_EQ(second.reason, "ok shared");

    // Neither the repeated close nor closing 0 may use up the second link's share: the log shows
    // "close 1" only after the last send.
    links.Close(first.id);
    links.Close(first.id);
    links.Close(0);
    EXPECT_EQ(write(first.id), (DeviceResult{false, "no_connection"}));
    // An empty write succeeds without a send; the 1100 bytes after it go out as 512 + 512 + 76.
    EXPECT_EQ(write(second.id, 0), (DeviceResult{true, "ok"}));
    EXPECT_EQ(write(second.id, 1100), (DeviceResult{true, "ok"}));
    links.Close(second.id);
    EXPECT_EQ(takeCalls(), (Calls{"open 1", "send 1 x512", "send 1 x512", "send 1 x76", "close 1"}));
    EXPECT_EQ(stack.received, scripted::sampleBytes(1100));
}

TEST_F(BluetoothLinks, NothingIsTriedWithoutAnAddressOrWinsock)
{
    // Wrong here are the lengths 11 and 13, a digit beyond F, and the prefixes 0x and +, which
    // number parsers often accept, in texts of twelve characters.
    for (const char* address : {"", "AABBCCDDEEF", "AABBCCDDEEFF0", "AABBCCDDEEFG", "0xAABBCCDDEE", "+ABBCCDDEEFF"})
        EXPECT_EQ(links.Connect(address).reason, "bad_address") << address;
    stack.hasSockets = false;
    EXPECT_EQ(links.Connect(printer).reason, "winsock_unavailable");
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_EQ(machine.clock->now(), 0s);
}

TEST_F(BluetoothLinks, ConnectingFallsBackAndRetriesButNotAfterATimeOut)
{
    const std::string bothRefused = refused + "; channel1 " + refused;
    // Each attempt uses up one refusal. Two cover the first try and channel 1, so after a
    // one-second pause the third attempt succeeds with a plain "ok"; four exhaust both rounds. A
    // time-out, or code 10050 or 10060, ends the attempts without a pause.
    const struct {
        std::deque<std::string> refusals;
        std::string reason;
        Milliseconds pause;
    } cases[] = {
        {{refused}, "ok channel=1", 0s},
        {{refused, refused}, "ok", 1s},
        {{refused, refused, refused, refused}, bothRefused + "; retry " + bothRefused, 1s},
        {{"connect_timeout"}, "connect_timeout", 0s},
        {{"connect_failed code=10050"}, "connect_failed code=10050", 0s},
        {{refused, "connect_failed code=10060"}, refused + "; channel1 connect_failed code=10060", 0s},
    };
    for (const auto& [refusals, reason, pause] : cases) {
        stack.refusals = refusals;
        const auto start = machine.clock->now();
        const auto link = links.Connect(printer);
        EXPECT_EQ(link.reason, reason);
        EXPECT_EQ(link.id != 0, reason.starts_with("ok"));
        EXPECT_EQ(machine.clock->now() - start, pause) << reason;
        // Left open, this link would make the next row's connect share its socket instead of using
        // up refusals.
        links.Close(link.id);
    }
}

TEST_F(BluetoothLinks, AWriteAfterTenIdleSecondsRefreshesTheSocket)
{
    const LinkId link = links.Connect(printer).id;
    machine.clock->sleep(9'999ms);
    EXPECT_EQ(write(link), (DeviceResult{true, "ok"}));
    machine.clock->sleep(10s);
    EXPECT_EQ(write(link), (DeviceResult{true, "ok refreshed"}));
    EXPECT_EQ(takeCalls(), (Calls{"open 1", "send 1 x100", "close 1", "open 2", "send 2 x100"}));

    machine.clock->sleep(10s);
    stack.sends = {reset};
    EXPECT_EQ(write(link), (DeviceResult{true, "ok refreshed retried"}));
}

TEST_F(BluetoothLinks, APartialSendIsNeverRetriedAndEndsOnlyItsOwnLink)
{
    const LinkId link = links.Connect(printer).id;
    const LinkId other = links.Connect(printer).id;
    // Once 512 bytes are out, a retry could print them twice, so the link is dropped. The other
    // link stays valid, and its next write opens a new socket.
    stack.sends = {{512}, reset};
    EXPECT_EQ(write(link, 2048), (DeviceResult{false, "send_failed code=10054 sent=512/2048"}));
    EXPECT_EQ(write(link), (DeviceResult{false, "no_connection"}));
    EXPECT_EQ(write(other), (DeviceResult{true, "ok"}));
    EXPECT_EQ(takeCalls(), (Calls{"open 1", "send 1 x512", "send 1 x512", "close 1", "open 2", "send 2 x100"}));
}

TEST_F(BluetoothLinks, ASendThatNeverStartedIsRetriedOnceUnlessThePrinterJustPrinted)
{
    const std::string failure = "send_failed code=10054 sent=0/100";
    const struct {
        Milliseconds sinceSuccess;
        std::deque<Fallible<std::size_t>> sends;
        std::deque<std::string> refusals;
        DeviceResult result;
    } cases[] = {
        {1'499ms, {reset}, {}, {false, failure}},
        {1'500ms, {reset}, {}, {true, "ok retried"}},
        {1'500ms, {reset, {std::nullopt, 10060}}, {}, {false, "send_failed code=10060 sent=0/100"}},
        {1'500ms, {reset}, {"connect_timeout"}, {false, failure + "; reopen connect_timeout"}},
    };
    for (const auto& [sinceSuccess, sends, refusals, result] : cases) {
        const LinkId link = links.Connect(printer).id;
        ASSERT_TRUE(write(link).ok);
        machine.clock->sleep(sinceSuccess);
        // Queued after the connect and the first write, so that the refusals hit the reopening and
        // the failed sends hit the write under test.
        stack.sends = sends;
        stack.refusals = refusals;
        EXPECT_EQ(write(link), result);
        links.Close(link);
    }
    const auto count = [&](const char* call) {
        return std::ranges::count_if(stack.calls, [&](const auto& made) { return made.starts_with(call); });
    };
    // The log was never emptied, so this covers the failed rows too: no socket stays open.
    EXPECT_EQ(count("close"), count("open"));
}

} // namespace
} // namespace vantrel::host
