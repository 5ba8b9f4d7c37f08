/*
 * Lists the Bluetooth devices that Windows knows and sends bytes to them over RFCOMM sockets.
 * Discovery uses library functions bound at run time, while the sockets use Winsock, which
 * socketsAvailable starts and which therefore has to be asked before OpenRfcommSocket. A
 * connection is made in non-blocking mode to limit the wait, then switched back so that sends
 * block under their own timeout. An opened socket belongs to the caller until CloseRfcommSocket.
 */
#include "host/win32/win32_devices.h"
#include "host/win32/win32_support.h"

#include <bluetoothapis.h>
#include <ws2bth.h>

namespace vantrel::host {
namespace {

constexpr GUID serialPortService{0x1101, 0x0000, 0x1000, {0x80, 0x00, 0x00, 0x80, 0x5F, 0x9B, 0x34, 0xFB}};
// A DWORD because Winsock takes SO_SNDTIMEO as a count of milliseconds, not as a timeval. It
// limits each blocking send to ten seconds.
constexpr DWORD sendTimeoutMs = 10'000;

/// Bound at run time, so that the program starts on a Windows that has no Bluetooth library.
struct BluetoothApi {
    decltype(&BluetoothFindFirstRadio) findFirstRadio = nullptr;
    decltype(&BluetoothFindRadioClose) findRadioClose = nullptr;
    decltype(&BluetoothFindFirstDevice) findFirstDevice = nullptr;
    decltype(&BluetoothFindNextDevice) findNextDevice = nullptr;
    decltype(&BluetoothFindDeviceClose) findDeviceClose = nullptr;
};

// `Function` is deduced from the field that receives the address, so the pointer gets the
// signature declared in the Windows header. False when the library does not export the name.
template <typename Function>
bool Bind(HMODULE library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return function != nullptr;
}

std::optional<BluetoothApi> BindBluetoothApi()
{
    // Only the system directory is searched, so a file of the same name beside the program is not
    // picked up. The library stays loaded because the bound pointers are valid only as long as it
    // is.
    const HMODULE library = LoadLibraryExW(L"bthprops.cpl", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    BluetoothApi api;
    // All or nothing: one missing function gives no API at all, so users of the result need not
    // test single pointers.
    const bool bound = library && Bind(library, "BluetoothFindFirstRadio", api.findFirstRadio) &&
                       Bind(library, "BluetoothFindRadioClose", api.findRadioClose) &&
                       Bind(library, "BluetoothFindFirstDevice", api.findFirstDevice) &&
                       Bind(library, "BluetoothFindNextDevice", api.findNextDevice) &&
                       Bind(library, "BluetoothFindDeviceClose", api.findDeviceClose);
    return bound ? std::optional{api} : std::nullopt;
}

const std::optional<BluetoothApi>& LoadBluetoothApi()
{
    // Bound once, on first use. A failure is kept too, so a missing library is not searched for
    // again.
    static const std::optional<BluetoothApi> api = BindBluetoothApi();
    return api;
}

bool StartWinsock()
{
    WSADATA data{};
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

bool SetNonBlocking(SOCKET socket, bool nonBlocking)
{
    u_long mode = nonBlocking ? 1 : 0;
    return ioctlsocket(socket, static_cast<long>(FIONBIO), &mode) == 0;
}

/// The reason why a connection that was under way did not come about, if it did not.
std::optional<std::string> AwaitConnection(SOCKET socket, Milliseconds timeout)
{
    fd_set writable{.fd_count = 1, .fd_array = {socket}};
    // Winsock reports an established connection in the writable set and a refused one in the
    // exception set, so both have to be watched.
    fd_set failed = writable;
    // Splits milliseconds into seconds and microseconds: 2500 ms becomes 2 s and 500,000 µs.
    const timeval limit{static_cast<long>(timeout.count() / 1000), static_cast<long>(timeout.count() % 1000 * 1000)};
    const int ready = select(0, nullptr, &writable, &failed, &limit);
    if (ready == 0)
        return "connect_timeout";
    // On return `select` leaves in each set only the sockets it applies to, so an empty `failed`
    // means the connection stands.
    if (ready > 0 && failed.fd_count == 0)
        return std::nullopt;

    // Read before getsockopt can replace it. It is the fallback for when `select` itself failed
    // and the socket holds no error of its own.
    const int selectError = WSAGetLastError();
    int error = 0;
    int size = sizeof error;
    getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
    return ErrorCodeText("connect_failed", error != 0 ? error : selectError);
}

/// Connects without blocking, because only then can the wait be limited. Gives the reason of a failure.
std::optional<std::string> ConnectWithin(SOCKET socket, const SOCKADDR_BTH& target, Milliseconds timeout)
{
    // If the mode cannot be changed, `connect` blocks and its result is final, so an error is then
    // returned without any waiting.
    const bool nonBlocking = SetNonBlocking(socket, true);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        const int error = WSAGetLastError();
        if (error != WSAEWOULDBLOCK || !nonBlocking)
            return ErrorCodeText("connect_failed", error);
        if (auto failure = AwaitConnection(socket, timeout))
            return failure;
    }
    // The send timeout works only on a blocking socket. The failure paths skip this because
    // OpenRfcommSocket closes the socket.
    if (nonBlocking)
        SetNonBlocking(socket, false);
    return std::nullopt;
}

class Win32Bluetooth final : public BluetoothStack {
public:
    bool IsBluetoothRadioPresent() override
    {
        const auto& api = LoadBluetoothApi();
        if (!api)
            return false;
        BLUETOOTH_FIND_RADIO_PARAMS parameters{.dwSize = sizeof parameters};
        HANDLE radio = nullptr;
        const HBLUETOOTH_RADIO_FIND search = api->findFirstRadio(&parameters, &radio);
        if (!search)
            return false;
        // Only the presence of a radio matters here, but the radio and the search are separate
        // handles and both have to be closed.
        CloseHandle(radio);
        api->findRadioClose(search);
        return true;
    }

    std::vector<KnownBluetoothDevice> knownDevices() override
    {
        const auto& api = LoadBluetoothApi();
        if (!api)
            return {};
        // The inquiry flag stays zero, so Windows answers from the devices it already knows and
        // does not search the surroundings by radio.
        BLUETOOTH_DEVICE_SEARCH_PARAMS parameters{};
        parameters.dwSize = sizeof parameters;
        parameters.fReturnAuthenticated = TRUE;
        parameters.fReturnRemembered = TRUE;
        parameters.fReturnConnected = TRUE;
        BLUETOOTH_DEVICE_INFO device{};
        device.dwSize = sizeof device;
        // The deleter runs only for a non-null handle, so a search that found nothing needs no
        // closing.
        const std::unique_ptr<void, decltype(api->findDeviceClose)> search{api->findFirstDevice(&parameters, &device),
                                                                           api->findDeviceClose};
        if (!search)
            return {};

        std::vector<KnownBluetoothDevice> devices;
        // The first call has already filled `device`, hence the test at the end of the loop.
        do {
            devices.push_back({
                .name = WideToUtf8(device.szName),
                .address = device.Address.ullLong,
                .deviceClass = device.ulClassofDevice,
                .connected = device.fConnected != FALSE,
                .remembered = device.fRemembered != FALSE,
                .authenticated = device.fAuthenticated != FALSE,
            });
            // Windows checks the size field on each call, so it is set again before the record is
            // reused.
            device.dwSize = sizeof device;
        } while (api->findNextDevice(search.get(), &device));
        return devices;
    }

    bool socketsAvailable() override
    {
        // Winsock is started on the first call only; later calls repeat that first answer.
        static const bool started = StartWinsock();
        return started;
    }

    RfcommConnection OpenRfcommSocket(BluetoothAddress address, std::uint32_t channel, Milliseconds timeout) override
    {
        const SOCKET socket = ::socket(AF_BTH, SOCK_STREAM, BTHPROTO_RFCOMM);
        if (socket == INVALID_SOCKET) {
            const int error = WSAGetLastError();
            return {0, ErrorCodeText("socket_failed", error)};
        }
        const SOCKADDR_BTH target{AF_BTH, address, serialPortService, channel};
        // 2 bytes of family, 8 of address, 16 of service GUID and 4 of port make 30. Ordinary
        // alignment would add padding and shift the fields.
        static_assert(sizeof target == 30, "the system reads this record packed");
        if (const auto failure = ConnectWithin(socket, target, timeout)) {
            closesocket(socket);
            return {0, *failure};
        }
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&sendTimeoutMs),
                   sizeof sendTimeoutMs);
        return {socket, "ok"};
    }

    // The count can be smaller than the piece, so the caller has to send the rest itself.
    Fallible<std::size_t> send(RfcommSocket socket, Bytes piece) override
    {
        const int taken =
            ::send(socket, reinterpret_cast<const char*>(piece.data()), static_cast<int>(piece.size()), 0);
        if (taken == SOCKET_ERROR)
            return {std::nullopt, WSAGetLastError()};
        return {static_cast<std::size_t>(taken)};
    }

    void CloseRfcommSocket(RfcommSocket socket) override
    {
        // Tells the other side that no more data follows before the socket is released.
        shutdown(socket, SD_SEND);
        closesocket(socket);
    }
};

} // namespace

std::shared_ptr<BluetoothStack> MakeWin32Bluetooth()
{
    return std::make_shared<Win32Bluetooth>();
}

} // namespace vantrel::host
