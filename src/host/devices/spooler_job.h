#pragma once

#include "host/devices/spooler.h"

namespace vantrel::host {

using SpoolerResult = DeviceResult;

/// Prints the bytes as one raw document and blocks until the job has printed, failed, left the queue or
/// passed the deadline. A job that did not print is removed, so that it cannot come out later by surprise.
SpoolerResult RunSpoolerJob(PrintQueue& queue, DeviceClock& clock, Bytes bytes, Milliseconds deadline);

} // namespace vantrel::host
