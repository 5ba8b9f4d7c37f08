/*
 * Checks how USB printers are named, listed and written to, using a scripted bus with one printer
 * plugged in. Writes go through WriteUsbPrinter, and the bus records the size of each piece
 * offered and the bytes it accepted. From these the tests tell how a job is split, where it
 * resumes and when it stops.
 */
#include "host/devices/usb_printers.h"

#include "host/devices/ieee1284_id.h"
#include "scripted_devices.h"

#include <gtest/gtest.h>

namespace vantrel::host {
namespace {

using namespace std::chrono_literals;
using Pieces = std::vector<std::size_t>;

// Builds an answer with the length in its first two bytes, high byte first. The length is passed
// separately so that it can disagree with the text: 999 becomes 0x03 0xE7.
scripted::ByteList deviceId(std::string_view text, std::size_t declaredLength)
{
    scripted::ByteList answer{static_cast<std::uint8_t>(declaredLength >> 8),
                              static_cast<std::uint8_t>(declaredLength)};
    answer.insert(answer.end(), text.begin(), text.end());
    return answer;
}

class UsbPrinters : public testing::Test {
protected:
    UsbPrinters() { bus.plugIn(R"(\\?\USB#VID_04B8&PID_0202#1)"); }

    DeviceResult write(std::size_t count, UsbIds ids = {1208, 514})
    {
        return WriteUsbPrinter(bus, ids, scripted::sampleBytes(count), 10s);
    }

    scripted::UsbBus bus;
};

TEST_F(UsbPrinters, ReadsNamesFromTheDeviceId)
{
    // A correct length counts its own two bytes: 29 characters give 31. A length of 10 leaves only
    // "MDL:P80;", while 0 or one that is too large falls back on the bytes present. The first
    // non-empty value of a key wins, and unprintable bytes are dropped.
    const std::pair<scripted::ByteList, Ieee1284Id> cases[] = {
        {deviceId("MANUFACTURER: Acme ;MODEL:P80", 31), {"Acme", "P80"}},
        {deviceId("mfg:;mfg:First;MFG:Second;junk; mdl :T\x01\xFF:20", 999), {"First", "T:20"}},
        {deviceId("MDL:P80;MFG:Cut off", 10), {"", "P80"}},
        {deviceId("MDL:P80", 0), {"", "P80"}},
        {deviceId("", 2), {}},
        {{0x01}, {}},
    };
    for (const auto& [answer, names] : cases)
        EXPECT_EQ(ReadIeee1284Id(answer), names) << names.model;
}

TEST_F(UsbPrinters, ListsEachInterfaceWhoseIdsCanBeRead)
{
    // Both ids must come from the same string, so a vid in one and a pid in the other list
    // nothing. A device id's model replaces the description, and without a port number the port
    // name stays empty.
    bus.present = {
        {"VID_04B8&PID_0202", "", "Unused", 3, std::nullopt},
        {"vid_12g4&vid_1234&pid_0001", "USB\\VID_ABCD&PID_00FF", "Thermal", 1234, "ESD"},
        {"vid_1234", "USB\\PID_0001", "", 1, std::nullopt},
        {"pid_0001&vid_12", "", "", 1, std::nullopt},
        {"vid_0001&pid_0002", "", "", std::nullopt, "USB"},
    };
    bus.deviceIds["VID_04B8&PID_0202"] = deviceId("MFG:Acme;MDL:P80;", 19);

    std::vector<std::string> listed;
    for (const auto& printer : EnumerateUsbPrinters(bus)) {
        listed.push_back(std::to_string(printer.ids.vendorId) + ":" + std::to_string(printer.ids.productId) + "|" +
                         printer.manufacturerName + "|" + printer.productName + "|" + printer.portName);
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"1208:514|Acme|P80|USB003", "43981:255||Thermal|ESD1234", "1:2|||"}));
}

TEST_F(UsbPrinters, FortyThousandBytesGoInThreePieces)
{
    EXPECT_EQ(write(40'000), (DeviceResult{true, "ok"}));
    EXPECT_EQ(bus.pieces, (Pieces{16'384, 16'384, 7'232}));
}

TEST_F(UsbPrinters, AShortPieceIsContinuedWhereItEnded)
{
    // The next piece has to start at byte 10000; going on from 16384 would leave a gap in the
    // received bytes.
    bus.transfers = {{.written = 10'000}};
    EXPECT_TRUE(write(40'000).ok);
    EXPECT_TRUE(bus.received == scripted::sampleBytes(40'000));
}

TEST_F(UsbPrinters, AFailedThirdPieceEndsTheWriteAndSaysHowFarItCame)
{
    // Two full pieces make 32768. A transfer that ends normally with 0 bytes must also stop the
    // write, or it would repeat without end.
    const std::pair<UsbTransfer, std::string> cases[] = {
        {{.end = UsbTransfer::End::TimedOut}, "timeout sent=32768/40000"},
        {{.end = UsbTransfer::End::Failed, .error = 31}, "write_failed code=31 sent=32768/40000"},
        {{.written = 0}, "stalled sent=32768/40000"},
    };
    for (const auto& [third, reason] : cases) {
        bus.pieces.clear();
        bus.transfers = {{.written = 16'384}, {.written = 16'384}, third};
        EXPECT_EQ(write(40'000), (DeviceResult{false, reason}));
        EXPECT_EQ(bus.pieces.size(), 3U);
    }
}

TEST_F(UsbPrinters, NothingIsSentWithoutBytesOrAUsableDevice)
{
    EXPECT_EQ(write(0), (DeviceResult{true, "ok"}));
    EXPECT_EQ(write(10, {1208, 515}), (DeviceResult{false, "not_found"}));
    bus.hasEvents = false;
    EXPECT_EQ(write(10), (DeviceResult{false, "event_failed"}));
    // Events are still off here, so this reason also shows that the device is opened before its
    // event is created.
    bus.openError = 32;
    EXPECT_EQ(write(10), (DeviceResult{false, "open_failed code=32"}));
    EXPECT_EQ(bus.pieces, Pieces{});
}

} // namespace
} // namespace vantrel::host
