#pragma once

#include "host/devices/spooler_job.h"

namespace vantrel::host {

struct InstalledPrinter {
    std::string name;
    std::string port;
    std::string driver;
    bool isDefault = false;
    bool ready = false;
};

/// The queues that end in paper: USB ports first, then serial and parallel ones, then the rest.
std::vector<InstalledPrinter> ListInstalledPrinters(Spooler& spooler);

/// Whether the queue would take a job now, and the word for why not.
DeviceResult CheckPrinterReady(Spooler& spooler, const std::string& name);

/// Opens the queue and, when it is ready, runs one job on it.
SpoolerResult PrintRawToSpooler(Spooler& spooler, DeviceClock& clock, const std::string& name, Bytes bytes,
                                Milliseconds deadline);

} // namespace vantrel::host
