#include "host/devices/ieee1284_id.h"

#include "host/devices/ascii.h"

#include <sstream>

namespace vantrel::host {
namespace {

constexpr std::size_t lengthBytes = 2;

std::string PrintableText(Bytes answer)
{
    if (answer.size() <= lengthBytes)
        return {};
    const std::size_t declared = std::size_t{answer[0]} << 8 | answer[1];
    if (declared >= lengthBytes && declared <= answer.size())
        answer = answer.first(declared);

    std::string text;
    for (const std::uint8_t byte : answer.subspan(lengthBytes)) {
        if (byte >= 0x20 && byte <= 0x7E)
            text += static_cast<char>(byte);
    }
    return text;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

Ieee1284Id ReadIeee1284Id(Bytes answer)
{
    Ieee1284Id id;
    std::istringstream fields{PrintableText(answer)};
    for (std::string field; std::getline(fields, field, ';');) {
        const auto colon = field.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string key = LowerAscii(Trimmed(field.substr(0, colon)));
        const std::string value = Trimmed(field.substr(colon + 1));
        if (id.manufacturer.empty() && (key == "mfg" || key == "manufacturer"))
            id.manufacturer = value;
        if (id.model.empty() && (key == "mdl" || key == "model"))
            id.model = value;
    }
    return id;
}

} // namespace vantrel::host
