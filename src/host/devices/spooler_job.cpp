#include "host/devices/spooler_job.h"

#include <algorithm>
#include <sstream>

namespace vantrel::host {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t largestPiece = 1024 * 1024;
constexpr auto pollInterval = 100ms;
constexpr auto countGracePeriod = 500ms;
constexpr auto countPollInterval = 50ms;

/// Keeps the latest count of printed bytes that the spooler announced for one job.
class JobNotificationWatch {
public:
    explicit JobNotificationWatch(PrintQueue& queue) : notifications_{queue.watchJobs()} {}

    bool isRegistered() const { return notifications_ != nullptr; }
    std::optional<std::uint32_t> printedCount() const { return printedCount_; }

    void awaitChange(JobId job, Milliseconds timeout)
    {
        if (!notifications_->wait(timeout))
            return;
        const JobChanges changes = notifications_->takeChanges();
        fold(job, changes);
        if (changes.discarded)
            fold(job, notifications_->refresh());
    }

private:
    void fold(JobId job, const JobChanges& changes)
    {
        for (const auto& progress : changes.progress) {
            if (progress.job == job)
                printedCount_ = progress.bytesPrinted;
        }
    }

    std::unique_ptr<JobNotifications> notifications_;
    std::optional<std::uint32_t> printedCount_;
};

std::string StatusText(std::string_view word, std::uint32_t status)
{
    std::ostringstream text;
    text << word << " status=0x" << std::hex << status;
    return text.str();
}

Fallible<JobId> StartDocument(PrintQueue& queue)
{
    const std::string name = "Vantrel POS";
    const auto raw = queue.startDocument(name, "RAW");
    // Newer drivers refuse RAW but pass the same bytes through under another name.
    if (!raw.value && raw.error == spool::invalidDataType)
        return queue.startDocument(name, "XPS_PASS");
    return raw;
}

SpoolerResult WriteDocument(PrintQueue& queue, Bytes bytes)
{
    for (std::size_t sent = 0; sent < bytes.size();) {
        const auto written = queue.write(bytes.subspan(sent, std::min(bytes.size() - sent, largestPiece)));
        if (written.value.value_or(0) == 0)
            return {false, ErrorCodeText("write_failed", written.error) + " " + SentProgressText(sent, bytes.size())};
        sent += *written.value;
    }
    return {true, "ok"};
}

/// The last count can arrive after the job is already done or gone, so it gets a moment to catch up.
SpoolerResult WaitJobByNotifications(JobNotificationWatch& watch, DeviceClock& clock, JobId job, std::size_t total)
{
    const auto printedInFull = [&] { return watch.printedCount() && *watch.printedCount() >= total; };
    const auto limit = clock.now() + countGracePeriod;
    while (watch.isRegistered() && !printedInFull() && clock.now() < limit)
        watch.awaitChange(job, countPollInterval);

    if (!watch.printedCount())
        return {true, "ok unverified"};
    if (printedInFull())
        return {true, "ok"};
    return {false, "incomplete printed=" + std::to_string(*watch.printedCount()) + "/" + std::to_string(total)};
}

SpoolerResult WaitJobCompletion(PrintQueue& queue, JobNotificationWatch& watch, DeviceClock& clock, JobId job,
                                std::size_t total, Milliseconds deadline)
{
    const auto limit = clock.now() + deadline;
    for (;;) {
        if (watch.isRegistered())
            watch.awaitChange(job, pollInterval);
        else
            clock.sleep(pollInterval);

        const auto status = queue.jobStatus(job);
        if (!status.value) {
            const bool leftTheQueue = status.error == spool::invalidParameter;
            if (leftTheQueue)
                return WaitJobByNotifications(watch, clock, job, total);
            return {false, ErrorCodeText("job_lost", status.error)};
        }
        if (*status.value & spool::jobFailedMask)
            return {false, StatusText("job_failed", *status.value)};
        if (*status.value & spool::jobDoneMask)
            return WaitJobByNotifications(watch, clock, job, total);
        if (clock.now() >= limit)
            return {false, StatusText("timeout", *status.value)};
    }
}

} // namespace

SpoolerResult RunSpoolerJob(PrintQueue& queue, DeviceClock& clock, Bytes bytes, Milliseconds deadline)
{
    // Registered first: a short job can be over before the document call returns.
    JobNotificationWatch watch{queue};

    const auto started = StartDocument(queue);
    if (!started.value)
        return {false, ErrorCodeText("start_failed", started.error)};
    const JobId job = *started.value;

    const bool pageStarted = queue.startPage();
    if (auto written = WriteDocument(queue, bytes); !written.ok) {
        queue.abortDocument();
        return written;
    }
    if (pageStarted)
        queue.endPage();
    if (const auto error = queue.endDocument()) {
        queue.deleteJob(job);
        return {false, ErrorCodeText("end_failed", *error)};
    }

    auto result = WaitJobCompletion(queue, watch, clock, job, bytes.size(), deadline);
    if (!result.ok)
        queue.deleteJob(job);
    return result;
}

} // namespace vantrel::host
