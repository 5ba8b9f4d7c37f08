/*
 * Finds attached USB printers, asks them for their 1284 identification and writes to them without
 * the spooler. printerInterfaces walks the device interfaces and lets Describe collect each one's
 * path, identity and port; that path is what deviceId and open expect. The Win32UsbPipe from open
 * owns the device handle and writes with a time limit. Its createEvent has to succeed before the
 * first write, because each write waits on that event.
 */
#include "host/win32/win32_devices.h"
#include "host/win32/win32_support.h"

#include <array>

#include <setupapi.h>

namespace vantrel::host {
namespace {

// Spelled out because their headers belong to the driver kit or need symbols that no import library has.
constexpr GUID usbPrintInterface{0x28D78FAD, 0x5A12, 0x11D1, {0xAE, 0x5B, 0x00, 0x00, 0xF8, 0x03, 0xA8, 0xC2}};
constexpr DEVPROPKEY busReportedDeviceDesc{
    {0x540B947E, 0x8B40, 0x45BC, {0xA8, 0xA2, 0x6A, 0x0B, 0x89, 0x4C, 0xBD, 0xA2}}, 4};
constexpr DWORD ioctlGet1284Id = 0x220034;

// Without both sharing flags the open would fail while another handle, such as the spooler's, is
// using the device. Null on failure, with the reason left in the thread's last error.
Owned<CloseHandle> OpenDevice(const std::wstring& path, DWORD access, DWORD flags)
{
    return Owned<CloseHandle>{NullIfInvalid(
        CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, flags, nullptr))};
}

std::string InstanceId(HDEVINFO set, SP_DEVINFO_DATA& device)
{
    std::array<wchar_t, 512> id{};
    // A failure leaves the text empty, and the interface is still listed.
    if (!SetupDiGetDeviceInstanceIdW(set, &device, id.data(), static_cast<DWORD>(id.size()), nullptr))
        return {};
    return WideToUtf8(id.data());
}

std::string BusDescription(HDEVINFO set, SP_DEVINFO_DATA& device)
{
    std::array<wchar_t, 256> text{};
    // 256 characters take 512 bytes, of which 510 are offered. The last character stays zero and
    // ends the text whatever the driver delivers.
    constexpr DWORD sizeWithoutTerminator = sizeof text - sizeof(wchar_t);
    DEVPROPTYPE type = DEVPROP_TYPE_EMPTY;
    const bool read =
        SetupDiGetDevicePropertyW(set, &device, &busReportedDeviceDesc, &type, reinterpret_cast<BYTE*>(text.data()),
                                  sizeWithoutTerminator, nullptr, 0);
    // The property carries its own type, and anything but a string must not be read as text.
    return read && type == DEVPROP_TYPE_STRING ? WideToUtf8(text.data()) : std::string{};
}

void ReadPort(HDEVINFO set, SP_DEVICE_INTERFACE_DATA& member, UsbInterface& printer)
{
    const Owned<RegCloseKey, HKEY> key{NullIfInvalid(SetupDiOpenDeviceInterfaceRegKey(set, &member, 0, KEY_READ))};
    // Without the key the port fields keep their defaults.
    if (!key)
        return;

    DWORD number = 0;
    DWORD size = sizeof number;
    // The flag admits only a DWORD, so a value of another type is treated like a missing one.
    if (RegGetValueW(key.get(), nullptr, L"Port Number", RRF_RT_REG_DWORD, nullptr, &number, &size) == ERROR_SUCCESS)
        printer.portNumber = number;

    std::array<wchar_t, 32> base{};
    // The call above used `size` for its own result, so it is set again, now to the 64 bytes of
    // `base`.
    size = sizeof base;
    if (RegGetValueW(key.get(), nullptr, L"Base Name", RRF_RT_REG_SZ, nullptr, base.data(), &size) == ERROR_SUCCESS)
        printer.portBaseName = WideToUtf8(base.data());
}

std::optional<UsbInterface> Describe(HDEVINFO set, SP_DEVICE_INTERFACE_DATA& member)
{
    DWORD size = 0;
    // Meant to fail: without a buffer it only reports the size needed. If it reports none, `size`
    // stays 0 and the check below ends the matter.
    SetupDiGetDeviceInterfaceDetailW(set, &member, nullptr, 0, &size, nullptr);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W))
        return std::nullopt;

    std::vector<BYTE> buffer(size);
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
    // Windows expects the size of the fixed structure here, not that of the whole buffer, and
    // refuses the call otherwise.
    detail->cbSize = sizeof *detail;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    // This second call also fills `device`, which InstanceId and BusDescription need.
    if (!SetupDiGetDeviceInterfaceDetailW(set, &member, detail, size, nullptr, &device))
        return std::nullopt;

    UsbInterface printer;
    printer.path = WideToUtf8(detail->DevicePath);
    printer.instanceId = InstanceId(set, device);
    printer.busDescription = BusDescription(set, device);
    ReadPort(set, member, printer);
    return printer;
}

class Win32UsbPipe final : public UsbPipe {
public:
    explicit Win32UsbPipe(Owned<CloseHandle> device) : device_{std::move(device)} {}

    bool createEvent() override
    {
        // Manual reset, and not signalled at first. Calling this again replaces the earlier event.
        event_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        return event_ != nullptr;
    }

    UsbTransfer write(Bytes piece, Milliseconds wait) override
    {
        OVERLAPPED pending{};
        pending.hEvent = event_.get();
        // Waiting does not clear a manual-reset event, so the signal of the previous write is
        // removed here.
        ResetEvent(event_.get());
        // A write that finishes at once and one that is still pending both go on to the wait; only
        // another error is a failure. The byte count comes from GetOverlappedResult, hence the
        // null.
        if (!WriteFile(device_.get(), piece.data(), static_cast<DWORD>(piece.size()), nullptr, &pending) &&
            GetLastError() != ERROR_IO_PENDING)
            return {.end = UsbTransfer::End::Failed, .error = GetLastError()};

        DWORD written = 0;
        if (WaitForSingleObject(event_.get(), static_cast<DWORD>(wait.count())) != WAIT_OBJECT_0) {
            // The driver uses the record and the bytes until the cancelled write has finished.
            CancelIoEx(device_.get(), &pending);
            // TRUE makes this wait until the cancelled write is over, so `pending` is not left on
            // a stack frame that has gone.
            GetOverlappedResult(device_.get(), &pending, &written, TRUE);
            return {.end = UsbTransfer::End::TimedOut};
        }
        // The event has been signalled, so the result is ready and no further waiting is asked
        // for.
        if (!GetOverlappedResult(device_.get(), &pending, &written, FALSE))
            return {.end = UsbTransfer::End::Failed, .error = GetLastError()};
        return {.written = written};
    }

private:
    Owned<CloseHandle> device_;
    Owned<CloseHandle> event_;
};

class Win32UsbBus final : public UsbBus {
public:
    std::vector<UsbInterface> printerInterfaces() override
    {
        const Owned<SetupDiDestroyDeviceInfoList> set{NullIfInvalid(
            SetupDiGetClassDevsW(&usbPrintInterface, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE))};
        if (!set)
            return {};

        std::vector<UsbInterface> printers;
        SP_DEVICE_INTERFACE_DATA member{};
        member.cbSize = sizeof member;
        // The enumeration ends with the first index that has no interface. An interface that
        // Describe cannot read is skipped, and the others are still listed.
        for (DWORD index = 0; SetupDiEnumDeviceInterfaces(set.get(), nullptr, &usbPrintInterface, index, &member);
             ++index) {
            if (auto printer = Describe(set.get(), member))
                printers.push_back(std::move(*printer));
        }
        return printers;
    }

    std::vector<std::uint8_t> deviceId(const std::string& path) override
    {
        // Asking for no access works even while the spooler is writing to the device.
        const auto device = OpenDevice(Utf8ToWide(path), 0, 0);
        std::vector<std::uint8_t> answer(1024);
        DWORD returned = 0;
        if (!device || !DeviceIoControl(device.get(), ioctlGet1284Id, nullptr, 0, answer.data(),
                                        static_cast<DWORD>(answer.size()), &returned, nullptr))
            return {};
        // Cut to what the driver delivered: an answer of 120 bytes leaves 120 of the 1024. The
        // bytes are passed on unparsed.
        answer.resize(returned);
        return answer;
    }

    Fallible<std::unique_ptr<UsbPipe>> open(const std::string& path) override
    {
        const std::wstring widePath = Utf8ToWide(path);
        // The overlapped flag is what lets Win32UsbPipe::write give up after its time limit.
        auto device = OpenDevice(widePath, GENERIC_WRITE, FILE_FLAG_OVERLAPPED);
        if (!device)
            return LastFailure<std::unique_ptr<UsbPipe>>();
        return {std::make_unique<Win32UsbPipe>(std::move(device))};
    }
};

} // namespace

std::shared_ptr<UsbBus> MakeWin32UsbBus()
{
    return std::make_shared<Win32UsbBus>();
}

} // namespace vantrel::host
