#pragma once

#include "host/devices/device_result.h"

namespace vantrel::host {

struct Ieee1284Id {
    std::string manufacturer;
    std::string model;

    bool operator==(const Ieee1284Id&) const = default;
};

/// Reads the names out of a printer's "MFG:...;MDL:...;" answer, which starts with two length bytes.
Ieee1284Id ReadIeee1284Id(Bytes answer);

} // namespace vantrel::host
