// Runs the real Windows device calls under Wine, whose print queues can end in a file.
// Usage: win32_devices_check <Unix path of the file to print into>

#include "host/devices/bluetooth_devices.h"
#include "host/devices/bluetooth_link_manager.h"
#include "host/devices/devices.h"
#include "host/devices/print_queues.h"
#include "host/devices/usb_printers.h"
#include "host/win32/win32_support.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>

#include <winspool.h>

using namespace vantrel::host;
using namespace std::chrono_literals;

namespace {

// Prints a line for each check and counts the outcomes, so a failure doesn't stop the checks after
// it; finish() turns the counts into the exit code.
class Checks {
public:
    void expect(bool holds, const std::string& what)
    {
        // The conditional yields the counter itself, so exactly one of the two is incremented.
        ++(holds ? passed_ : failed_);
        std::cout << (holds ? "ok      " : "FAILED  ") << what << '\n';
    }

    void expect(const DeviceResult& actual, const DeviceResult& expected, const std::string& what)
    {
        // The actual reason goes into the log line, which makes a mismatch readable without a
        // debugger.
        expect(actual == expected, what + ": " + actual.reason);
    }

    int finish() const
    {
        std::cout << "wine: " << passed_ << " passed, " << failed_ << " failed\n";
        return failed_ == 0 ? 0 : 1;
    }

private:
    int passed_ = 0;
    int failed_ = 0;
};

// Registers a driver and then a queue that uses it, since AddPrinterW needs the driver by name.
// The structures hold bare pointers into the local strings, so these must live until both calls
// return.
bool addQueue(const std::string& name, const std::string& port)
{
    std::wstring driverName = L"Vantrel Raw";
    std::wstring driverFile = L"wineps.drv";
    std::wstring dataType = L"RAW";
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = driverName.data();
    driver.pDriverPath = driver.pDataFile = driver.pConfigFile = driverFile.data();
    driver.pDefaultDataType = dataType.data();
    // The level has to match the structure: 3 for DRIVER_INFO_3W here, 2 for PRINTER_INFO_2W
    // below.
    AddPrinterDriverW(nullptr, 3, reinterpret_cast<BYTE*>(&driver));

    std::wstring wideName = Utf8ToWide(name);
    std::wstring widePort = Utf8ToWide(port);
    std::wstring processor = L"WinPrint";
    PRINTER_INFO_2W printer{};
    printer.pPrinterName = wideName.data();
    printer.pPortName = widePort.data();
    printer.pDriverName = driverName.data();
    printer.pPrintProcessor = processor.data();
    printer.pDatatype = dataType.data();
    // A null handle means failure. Otherwise the handle is closed at once, while the queue itself
    // stays installed.
    return Owned<ClosePrinter>{AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer))} != nullptr;
}

/// Every byte value, in more than one spooler piece, with a period that shows a misplaced piece.
std::vector<std::uint8_t> sampleJob()
{
    std::vector<std::uint8_t> bytes(1'500'000);
    // 257 is one more than a byte can hold, so 256 wraps to 0 and the pattern shifts against
    // powers of two: offset 1048576 holds 16, not 0.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 257);
    return bytes;
}

std::vector<std::uint8_t> readUnixFile(const std::string& path)
{
    // Wine maps drive Z: to the Unix root by default. Binary mode keeps line-end bytes in the job
    // from being translated.
    std::ifstream file{"Z:" + path, std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, {}};
}

void checkPrintQueue(Checks& checks, const Devices& devices, const std::string& outputPath)
{
    // A name outside ASCII shows that the conversion between UTF-8 and wide strings holds in both
    // directions.
    const std::string name = "طابعة الكاشير";
    Spooler& spooler = *devices.spooler;
    checks.expect(addQueue(name, outputPath) && addQueue("Nowhere", "nul:"), "queues are installed");

    const auto listed = ListInstalledPrinters(spooler);
    const auto found = std::ranges::find(listed, name, &InstalledPrinter::name);
    // The comparison with end() must come first, as the other two read through the iterator.
    checks.expect(found != listed.end() && found->ready && found->port == outputPath, "an Arabic queue name is listed");
    checks.expect(std::ranges::count(listed, "Nowhere", &InstalledPrinter::name) == 0, "a virtual queue is not");
    checks.expect(CheckPrinterReady(spooler, name), {true, "ready"}, "the queue");
    checks.expect(CheckPrinterReady(spooler, "Unknown"), {false, "not_found code=1801"}, "an unknown queue");

    const auto job = sampleJob();
    checks.expect(PrintRawToSpooler(spooler, *devices.clock, name, job, 20s), {true, "ok unverified"}, "a raw job");
    // Compares the whole file, so bytes added by a driver or lost between pieces would show.
    checks.expect(readUnixFile(outputPath) == job, "its bytes arrive unchanged");
}

void checkUsb(Checks& checks, UsbBus& bus)
{
    // Ids that no device is expected to have, so listing, presence and writing must all report
    // nothing there.
    const UsbIds ids{0x1234, 0x5678};
    checks.expect(EnumerateUsbPrinters(bus).empty() && !IsUsbPrinterPresent(bus, ids), "no USB printer");
    checks.expect(WriteUsbPrinter(bus, ids, sampleJob(), 10s), {false, "not_found"}, "a USB write");
    checks.expect(!bus.open("C:\\absent").value && bus.deviceId("C:\\absent").empty(), "an absent device stays shut");

    // A file takes the same overlapped calls as a device.
    const std::vector<std::uint8_t> piece{0x1B, 0x40, 0x0A};
    // The temporary stream creates an empty file and closes it again before the bus opens the same
    // path.
    std::ofstream{"C:\\device"}.close();
    const auto pipe = bus.open("C:\\device");
    // Each step relies on the one before: the pipe must exist before its event is made, and the
    // overlapped write needs that event.
    checks.expect(pipe.value && (*pipe.value)->createEvent() &&
                      (*pipe.value)->write(piece, 10s).written == piece.size(),
                  "an overlapped write completes");
}

void checkBluetooth(Checks& checks, const Devices& devices)
{
    checks.expect(!devices.bluetooth->IsBluetoothRadioPresent(), "no Bluetooth radio");
    checks.expect(ListPairedDevices(*devices.bluetooth).empty(), "no paired device");

    // Uses the system's own Bluetooth calls and clock rather than scripted ones, so the connect
    // really goes through the socket layer.
    BluetoothLinkManager links{DefaultRfcommHooks(devices.bluetooth, devices.clock)};
    const auto link = links.Connect("00:11:22:33:44:55");
    // Id 0 means that no link was made. Only the start of the reason is compared, and the full
    // text with its code goes into the log.
    checks.expect(link.id == 0 && link.reason.starts_with("socket_failed code="), "a connect: " + link.reason);
}

} // namespace

int main(int argc, char** argv)
{
    // Exit code 2 marks wrong usage, apart from the 1 that finish() returns for failed checks.
    if (argc != 2)
        return 2;
    const Devices devices = SystemDevices();
    Checks checks;
    checkPrintQueue(checks, devices, argv[1]);
    checkUsb(checks, *devices.usb);
    checkBluetooth(checks, devices);
    return checks.finish();
}
