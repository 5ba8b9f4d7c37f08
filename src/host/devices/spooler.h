#pragma once

#include "host/devices/device_clock.h"
#include "host/devices/device_result.h"

#include <memory>
#include <vector>

namespace vantrel::host {

using JobId = std::uint32_t;

/// The spooler's own numbers. They reach the app inside reason texts.
namespace spool {
constexpr ErrorCode invalidParameter = 87;
constexpr ErrorCode invalidPrinterName = 1801;
constexpr ErrorCode invalidDataType = 1804;

constexpr std::uint32_t printerWorksOffline = 0x400;
constexpr std::uint32_t printerPaused = 0x1;
constexpr std::uint32_t printerPendingDeletion = 0x4;
constexpr std::uint32_t printerNotAvailable = 0x1000;

/// Error, offline, paper out, blocked, or waiting for the user.
constexpr std::uint32_t jobFailedMask = 0x662;
/// Printed or complete.
constexpr std::uint32_t jobDoneMask = 0x1080;
} // namespace spool

struct QueueState {
    std::uint32_t status = 0;
    std::uint32_t attributes = 0;
};

struct QueueRecord {
    std::string name;
    std::string port;
    std::string driver;
    QueueState state;
    bool isDefault = false;
};

struct JobChanges {
    struct Progress {
        JobId job = 0;
        std::uint32_t bytesPrinted = 0;
    };
    std::vector<Progress> progress;
    /// The spooler dropped changes; only a refresh brings the current counts.
    bool discarded = false;
};

/// A subscription to the job changes of one queue.
class JobNotifications {
public:
    virtual ~JobNotifications() = default;

    /// True when a change arrived within the time.
    virtual bool wait(Milliseconds timeout) = 0;
    virtual JobChanges takeChanges() = 0;
    virtual JobChanges refresh() = 0;
};

/// An open print queue; destroying it closes the handle.
class PrintQueue {
public:
    virtual ~PrintQueue() = default;

    virtual Fallible<QueueState> state() = 0;
    /// Null when the queue gives no notifications.
    virtual std::unique_ptr<JobNotifications> watchJobs() = 0;

    virtual Fallible<JobId> startDocument(const std::string& name, const std::string& dataType) = 0;
    virtual bool startPage() = 0;
    /// The number of bytes taken. Taking none is a failure.
    virtual Fallible<std::size_t> write(Bytes piece) = 0;
    virtual void endPage() = 0;
    /// The error, when the document did not end.
    virtual std::optional<ErrorCode> endDocument() = 0;
    virtual void abortDocument() = 0;

    virtual Fallible<std::uint32_t> jobStatus(JobId job) = 0;
    virtual void deleteJob(JobId job) = 0;
};

/// The system's print spooler. Called from several lanes at once.
class Spooler {
public:
    virtual ~Spooler() = default;

    /// Local queues and connections, in the spooler's order.
    virtual std::vector<QueueRecord> queues() = 0;
    virtual Fallible<std::unique_ptr<PrintQueue>> open(const std::string& name) = 0;
};

} // namespace vantrel::host
