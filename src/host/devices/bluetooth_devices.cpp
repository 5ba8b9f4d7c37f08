#include "host/devices/bluetooth_devices.h"

#include <algorithm>
#include <charconv>

namespace vantrel::host {
namespace {

constexpr std::size_t addressDigits = 12;
constexpr std::uint32_t majorClassMask = 0x1F00;
constexpr std::uint32_t imagingClass = 0x600;

std::string AddressText(BluetoothAddress address)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string text;
    for (int shift = 40; shift >= 0; shift -= 8) {
        if (!text.empty())
            text += ':';
        text += hex[(address >> (shift + 4)) & 0xF];
        text += hex[(address >> shift) & 0xF];
    }
    return text;
}

} // namespace

std::optional<BluetoothAddress> ParseBluetoothAddress(std::string_view text)
{
    std::string digits{text};
    std::erase_if(digits, [](char c) { return c == ':' || c == '-'; });
    if (digits.size() != addressDigits)
        return std::nullopt;

    BluetoothAddress address = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, address, 16).ptr != end)
        return std::nullopt;
    return address;
}

std::string NormalizeBluetoothAddress(std::string_view text)
{
    const auto address = ParseBluetoothAddress(text);
    return address ? AddressText(*address) : std::string{};
}

std::vector<PairedDeviceInfo> ListPairedDevices(BluetoothStack& stack)
{
    std::vector<PairedDeviceInfo> paired;
    for (const KnownBluetoothDevice& device : stack.knownDevices()) {
        if (!device.remembered && !device.authenticated)
            continue;
        paired.push_back({
            .name = device.name,
            .address = AddressText(device.address),
            .connected = device.connected,
            .imaging = (device.deviceClass & majorClassMask) == imagingClass,
        });
    }
    std::ranges::stable_partition(paired, &PairedDeviceInfo::imaging);
    return paired;
}

} // namespace vantrel::host
