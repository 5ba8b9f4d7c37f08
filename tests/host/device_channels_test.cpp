/*
 * Sends method calls through MessageChannels to a PrinterChannelHost on scripted devices and
 * checks the replies, the order of jobs and the number of lanes started. The fixture gives the
 * host a starter that keeps each lane as a thread, so tests can count the lanes and join them.
 * Device work runs on those lanes, while replies come back through the UI thread and have to be
 * awaited there. The last tests take the host away, or end the process, with jobs still under way.
 */
#include "host/channels/printer_channel_host.h"

#include "scripted_devices.h"
#include "support/async.h"

#include <gtest/gtest.h>

#include <latch>
#include <system_error>

namespace vantrel::host {
namespace {

using namespace std::chrono_literals;
using test::await;

const QString queues = "vantrel/windows_printer";
const QString usb = "vantrel/usb_printer";
const QString bluetooth = "vantrel/windows_bluetooth";
// The length is spelled out because the data holds a zero byte, where a plain C string would end.
const QByteArray receipt{"\x1B@\0receipt\n", 11};

QVariant reply(bool ok, const QString& reason)
{
    return QVariantMap{{"ok", ok}, {"reason", reason}};
}

QVariant connected(qint64 link, const QString& reason)
{
    return QVariantMap{{"ok", link != 0}, {"link", link}, {"reason", reason}};
}

std::string text(const scripted::ByteList& bytes)
{
    return {bytes.begin(), bytes.end()};
}

/// Stops a device in the middle of its work until the test lets it go on.
class Hold {
public:
    std::function<void()> step()
    {
        // The step shares ownership of the state, because a device can keep the step after the
        // Hold itself is gone.
        return [state = state_] {
            ++state->arrivals;
            state->released.wait();
        };
    }

    int arrivals() const { return state_->arrivals; }
    void release() { state_->released.count_down(); }

private:
    struct State {
        std::atomic<int> arrivals = 0;
        // Stays open once released, so later steps pass straight through. The count is one, so
        // release may be called only once.
        std::latch released{1};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

class DeviceChannels : public testing::Test {
protected:
    DeviceChannels()
    {
        // The tests pass these hexadecimal ids as decimals: 0x04B8 is 1208 and 0x0202 is 514.
        machine.usb->plugIn("vid_04b8&pid_0202");
        host.emplace(channels, machine.devices(), [this](SerialLane::Job job) { startLane(std::move(job)); });
    }

    ~DeviceChannels() override
    {
        // The host goes first, so that no new lane is added while the threads are joined. Pending
        // work is cancelled last, because a lane that is still running could add more.
        host.reset();
        for (std::thread& lane : lanes)
            lane.join();
        cancelPendingWork();
    }

    void startLane(SerialLane::Job job)
    {
        if (outOfThreads)
            throw std::system_error{std::make_error_code(std::errc::resource_unavailable_try_again)};
        lanes.emplace_back(std::move(job));
    }

    QVariant call(const QString& channel, const QString& method, const QVariantMap& arguments = {})
    {
        return await(channels.invoke(channel, method, arguments));
    }

    Task<QVariant> print(const QString& name, const QByteArray& bytes = receipt)
    {
        return channels.invoke(queues, "printRaw", {{"printerName", name}, {"bytes", bytes}});
    }

    scripted::Machine machine;
    scripted::Queue& till = machine.spooler->installed["Till"];
    scripted::Queue& kitchen = machine.spooler->installed["المطبخ"];
    MessageChannels channels;
    std::vector<std::thread> lanes;
    bool outOfThreads = false;
    std::optional<PrinterChannelHost> host;
};

TEST_F(DeviceChannels, JobsForOneQueueRunInOrderWhileAnotherQueueAndTheScreenGoOn)
{
    Hold hold;
    till.duringWrite = hold.step();
    auto first = print("Till", "first ");
    auto second = print("Till", "second");
    ASSERT_EVENTUALLY(hold.arrivals() == 1);

    EXPECT_EQ(await(print("المطبخ")), reply(true, "ok unverified"));
    EXPECT_EQ(text(kitchen.received), receipt.toStdString());
    // A name that differs only in case has a lane of its own.
    machine.spooler->installed["TILL"];
    EXPECT_EQ(await(print("TILL")), reply(true, "ok unverified"));
    EXPECT_FALSE(first.isReady());
    // Still one arrival: the second job has not begun its write while the first is held. Both
    // share a lane, so awaiting the second below is enough to have the first answered too.
    EXPECT_EQ(hold.arrivals(), 1);

    hold.release();
    await(std::move(second));
    EXPECT_TRUE(first.isReady());
    EXPECT_EQ(text(till.received), "first second");
}

TEST_F(DeviceChannels, AHungJobEndsAtTwentySeconds)
{
    // The job never leaves the printing state, so the host gives up once the scripted clock
    // reaches 20 seconds and deletes the job from the queue.
    till.statuses = {{scripted::jobPrinting}};
    EXPECT_EQ(await(print("Till")), reply(false, "timeout status=0x10"));
    EXPECT_EQ(machine.clock->now(), 20s);
    EXPECT_EQ(till.calls.back(), "delete 7");
}

TEST_F(DeviceChannels, MistypedBytesAndUnknownMethodsNeedNoLane)
{
    // A null, a list of numbers and a string are all refused rather than converted, and before the
    // absent printer name, ids or address matter.
    for (const QVariant& bytes : {QVariant{}, QVariant{QVariantList{27, 64}}, QVariant{QString{"text"}}}) {
        EXPECT_EQ(call(queues, "printRaw", {{"bytes", bytes}}), reply(false, "no_bytes"));
        EXPECT_EQ(call(usb, "writeUsbPrinter", {{"bytes", bytes}}), reply(false, "no_bytes"));
        EXPECT_EQ(call(bluetooth, "write", {{"bytes", bytes}}), reply(false, "no_bytes"));
    }
    EXPECT_EQ(call(usb, "closeUsbPrinter"), QVariant{true});
    EXPECT_THROW(call(queues, "printraw"), NotImplementedException);
    EXPECT_THROW(call(usb, "write"), NotImplementedException);
    EXPECT_THROW(call(bluetooth, "Connect"), NotImplementedException);
    EXPECT_THROW(call("vantrel/local_print", "printImage"), NotImplementedException);
    EXPECT_TRUE(lanes.empty());
}

TEST_F(DeviceChannels, ListingsHaveTheirKeysAndShareTwoLanes)
{
    machine.spooler->records = {{"Till", "USB001", "Generic", {}, true}};
    // A remembered or authenticated device is listed, one that is merely connected is not. The
    // printer comes before the phone in the reply although it is last here.
    machine.bluetooth->known = {
        {.name = "Phone", .address = 0x0A0B0C0D0E0F, .deviceClass = 0x20C, .connected = true, .remembered = true},
        {.name = "Passer-by", .address = 2, .deviceClass = 0x680, .connected = true},
        {.name = "", .address = 0xAABBCCDDEEFF, .deviceClass = 0x40680, .authenticated = true},
    };
    const QVariantMap queue{
        {"name", "Till"}, {"port", "USB001"}, {"driver", "Generic"}, {"isDefault", true}, {"ready", true}};
    const QVariantMap device{{"vendorId", 1208},       {"productId", 514},  {"deviceName", "vid_04b8&pid_0202"},
                             {"manufacturerName", {}}, {"productName", {}}, {"portName", {}}};
    const QVariantMap printer{{"name", ""}, {"address", "AA:BB:CC:DD:EE:FF"}, {"connected", false}, {"imaging", true}};
    const QVariantMap phone{
        {"name", "Phone"}, {"address", "0A:0B:0C:0D:0E:0F"}, {"connected", true}, {"imaging", false}};

    EXPECT_EQ(call(queues, "listPrinters").toList(), QVariantList{queue});
    EXPECT_EQ(call(usb, "getUsbDeviceList").toList(), QVariantList{device});
    EXPECT_EQ(call(bluetooth, "bondedDevices").toList(), (QVariantList{printer, phone}));
    EXPECT_EQ(call(bluetooth, "isEnabled"), QVariant{true});
    EXPECT_EQ(lanes.size(), 2U);

    EXPECT_EQ(call(queues, "isPrinterReady", {{"printerName", QByteArray{"Till"}}}).toMap(),
              (QVariantMap{{"ready", false}, {"reason", "not_found code=1801"}}));
}

TEST_F(DeviceChannels, UsbCallsFallBackOnTheIdsOfTheLastConnect)
{
    EXPECT_EQ(call(usb, "isUsbPrinterAlive", {{"vendorId", 1208}, {"productId", 514}}), QVariant{true});
    EXPECT_EQ(call(usb, "writeUsbPrinter", {{"bytes", receipt}}), reply(false, "not_found"));

    // The connect fails, yet its ids are kept. Cut to 32 bits, 0x1'0000'04B8 becomes 0x04B8, or
    // 1208. The write below gives its vendor as text, which is not accepted, so 1208 is used
    // instead, while its own product 514 takes the place of 9.
    EXPECT_EQ(call(usb, "connectUsbPrinter", {{"vendorId", qint64{0x1'0000'04B8}}, {"productId", 9}}), QVariant{false});
    EXPECT_EQ(call(usb, "writeUsbPrinter", {{"bytes", receipt}, {"vendorId", "7"}, {"productId", 514}}),
              reply(true, "ok"));
    EXPECT_EQ(text(machine.usb->received), receipt.toStdString());
    EXPECT_EQ(machine.usb->lastWait, 10s);
    // The four calls name three pairs of ids: 1208 with 514, none at all, 1208 with 9, and then
    // the first pair again.
    EXPECT_EQ(lanes.size(), 3U);
}

TEST_F(DeviceChannels, SpellingsOfOneBluetoothAddressShareALaneAndASocket)
{
    auto first = channels.invoke(bluetooth, "connect", {{"address", "aa-bb-cc-dd-ee-ff"}});
    // Made before the first reply is awaited. Link 2 and the shared socket show that the first
    // connect had finished by the time this one ran.
    EXPECT_EQ(call(bluetooth, "connect", {{"address", "AA:BB:CC:DD:EE:FF"}}), connected(2, "ok shared"));
    EXPECT_EQ(await(std::move(first)), connected(1, "ok"));

    QVariantMap arguments{{"address", "aabbccddeeff"}, {"bytes", receipt}};
    EXPECT_EQ(call(bluetooth, "write", arguments), reply(false, "no_connection"));
    arguments["link"] = qint64{2};
    EXPECT_EQ(call(bluetooth, "write", arguments), reply(true, "ok"));
    EXPECT_EQ(call(bluetooth, "close", {{"address", "aabbccddeeff"}, {"link", 2}}), QVariant{true});
    EXPECT_EQ(call(bluetooth, "write", arguments), reply(false, "no_connection"));
    EXPECT_EQ(text(machine.bluetooth->received), receipt.toStdString());
    EXPECT_EQ(lanes.size(), 1U);
}

TEST_F(DeviceChannels, TwoBluetoothPrintersConnectSideBySide)
{
    Hold hold;
    machine.bluetooth->duringOpen = hold.step();
    auto first = channels.invoke(bluetooth, "connect", {{"address", "000000000001"}});
    auto second = channels.invoke(bluetooth, "connect", {{"address", "000000000002"}});
    // Both connects are inside the open at once, which needs two lanes; on a shared one the second
    // would wait behind the held first.
    ASSERT_EVENTUALLY(hold.arrivals() == 2);
    hold.release();
    EXPECT_NE(await(std::move(first)).toMap().value("link"), await(std::move(second)).toMap().value("link"));
}

TEST_F(DeviceChannels, ATaskThatThrowsAnswersWithItsFailureAndTheLaneGoesOn)
{
    // Each method reports the exception in its usual reply type: a map with a reason, false, an
    // empty list, or link 0.
    till.duringWrite = machine.usb->duringWalk = machine.bluetooth->duringOpen = [] { throw std::bad_alloc{}; };
    EXPECT_EQ(await(print("Till")), reply(false, "task_failed"));
    EXPECT_EQ(call(usb, "isUsbPrinterAlive"), QVariant{false});
    EXPECT_EQ(call(usb, "getUsbDeviceList"), QVariant{QVariantList{}});
    EXPECT_EQ(call(bluetooth, "connect", {{"address", "000000000001"}}), connected(0, "task_failed"));

    till.duringWrite = [] {};
    EXPECT_EQ(await(print("Till")), reply(true, "ok unverified"));
}

TEST_F(DeviceChannels, ALaneThatCannotStartAnswersWithAFailureAndIsTriedAgain)
{
    outOfThreads = true;
    EXPECT_EQ(await(print("Till")), reply(false, "lane_unavailable"));
    outOfThreads = false;
    EXPECT_EQ(await(print("Till")), reply(true, "ok unverified"));
}

TEST_F(DeviceChannels, AfterTheHostIsGoneQueuedJobsStillPrintButNoReplyArrives)
{
    // The first reply is already on its way to the UI thread when the host goes; the others are not.
    Hold hold;
    // Lets "a" through and stops "b" in mid-write, which leaves "c" waiting in the queue.
    till.duringWrite = [writes = 0, step = hold.step()]() mutable {
        if (++writes == 2)
            step();
    };
    const Task<QVariant> jobs[] = {print("Till", "a"), print("Till", "b"), print("Till", "c")};
    // Yielding handles no UI work, so the reply to "a" stays undelivered until the host is gone.
    while (hold.arrivals() == 0)
        std::this_thread::yield();

    host.reset();
    hold.release();
    lanes.back().join();
    // The fixture's destructor joins whatever is left here, and joining a thread twice throws.
    lanes.clear();
    // Gives any reply the chance to arrive; without it the checks below would prove nothing.
    test::settle();

    EXPECT_EQ(text(till.received), "abc");
    for (const auto& job : jobs)
        EXPECT_FALSE(job.isReady());
    EXPECT_THROW(await(print("Till")), NotImplementedException);
    cancelPendingWork();
}

/// Ends the process as `main` does, with one printer stuck and another working through its queue.
[[noreturn]] void closeInMidJob()
{
    {
        // The inner block matters because std::exit does not destroy local objects. Leaving the
        // block destroys the host and then the channels while "Stuck" is still held; the hold is
        // never released.
        scripted::Machine machine;
        Hold hold;
        machine.spooler->installed["Stuck"].duringWrite = hold.step();
        machine.spooler->installed["Busy"];
        MessageChannels channels;
        const PrinterChannelHost host{channels, machine.devices()};
        spawn(channels.invoke(queues, "printRaw", {{"printerName", "Stuck"}, {"bytes", receipt}}));
        test::waitUntil([&] { return hold.arrivals() == 1; });
        // Enough jobs to make it likely that this lane is still busy when the process exits.
        for (int job = 0; job < 2000; ++job)
            spawn(channels.invoke(queues, "printRaw", {{"printerName", "Busy"}, {"bytes", receipt}}));
        cancelPendingWork();
    }
    std::exit(0);
}

TEST(DeviceChannelsDeathTest, ClosingInMidJobExitsWithZero)
{
    // This style starts the test program afresh for the child process, instead of carrying on from
    // a fork of one that may have had threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(closeInMidJob(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace vantrel::host
