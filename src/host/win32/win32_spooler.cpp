/*
 * Lists the Windows print queues and prints raw documents through the spooler. Win32Spooler opens
 * a queue by name, and the Win32PrintQueue it returns owns the printer handle. A job on that
 * handle runs from startDocument through startPage, write and endPage to endDocument, or ends
 * early with abortDocument. watchJobs adds a notification object that reports printed bytes while
 * the job is under way. Calls that return records of varying length share ReadRecords, and
 * failures carry the thread's last error, which has to be read before another Windows call
 * replaces it.
 */
#include "host/win32/win32_devices.h"
#include "host/win32/win32_support.h"

#include <array>

#include <winspool.h>

namespace vantrel::host {
namespace {

// Code without the Windows headers uses the `spool` constants, so these checks stop the build if
// one of them differs from the system's value.
static_assert(spool::invalidParameter == ERROR_INVALID_PARAMETER);
static_assert(spool::invalidPrinterName == ERROR_INVALID_PRINTER_NAME);
static_assert(spool::invalidDataType == ERROR_INVALID_DATATYPE);
static_assert(spool::printerWorksOffline == PRINTER_ATTRIBUTE_WORK_OFFLINE);
static_assert(spool::printerPaused == PRINTER_STATUS_PAUSED);
static_assert(spool::printerPendingDeletion == PRINTER_STATUS_PENDING_DELETION);
static_assert(spool::printerNotAvailable == PRINTER_STATUS_NOT_AVAILABLE);
static_assert(spool::jobFailedMask == (JOB_STATUS_ERROR | JOB_STATUS_OFFLINE | JOB_STATUS_PAPEROUT |
                                       JOB_STATUS_BLOCKED_DEVQ | JOB_STATUS_USER_INTERVENTION));
static_assert(spool::jobDoneMask == (JOB_STATUS_PRINTED | JOB_STATUS_COMPLETE));

/// Calls `read(data, size, &needed)` with the buffer grown to what the spooler asks for. The records can grow
/// between two calls, hence a third. After a failure the thread's last error is the spooler's.
template <typename Read>
bool ReadRecords(std::vector<BYTE>& buffer, Read read)
{
    constexpr int mostCalls = 3;
    // With an empty buffer, the first call may ask for 600 bytes and the second succeed with them.
    // If the records have grown to 700 meanwhile, the third call gets that size and is the last.
    for (int call = 1;; ++call) {
        DWORD needed = 0;
        if (read(buffer.data(), static_cast<DWORD>(buffer.size()), &needed))
            return true;
        // A repeat makes sense only if the buffer was too small and a larger size is asked for;
        // otherwise the same call would fail again.
        if (call == mostCalls || GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= buffer.size())
            return false;
        buffer.resize(needed);
    }
}

// `options_` points to `type_`, and `type_` to `fields_`, all inside this object. It therefore has
// to stay at its address, as it does behind the unique_ptr from watchJobs.
class Win32JobNotifications final : public JobNotifications {
public:
    explicit Win32JobNotifications(HANDLE printer)
    {
        type_.Type = JOB_NOTIFY_TYPE;
        type_.Count = static_cast<DWORD>(fields_.size());
        type_.pFields = fields_.data();
        // Comes last because the call reads the whole chain of options. A failed registration
        // becomes null, which isRegistered tests.
        change_.reset(NullIfInvalid(FindFirstPrinterChangeNotification(printer, PRINTER_CHANGE_JOB, 0, &options_)));
    }

    bool isRegistered() const { return change_ != nullptr; }

    bool wait(Milliseconds timeout) override
    {
        // A timeout and a failed wait both give false. After a signal the handle stays signalled
        // until `next` fetches the change, so a caller that does not take the changes would be
        // woken again at once.
        return WaitForSingleObject(change_.get(), static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
    }

    JobChanges takeChanges() override { return next(nullptr); }

    JobChanges refresh() override
    {
        // Works on a copy, so that the refresh flag does not stay in the options used for
        // registration.
        PRINTER_NOTIFY_OPTIONS options = options_;
        options.Flags = PRINTER_NOTIFY_OPTIONS_REFRESH;
        return next(&options);
    }

private:
    JobChanges next(PRINTER_NOTIFY_OPTIONS* options)
    {
        DWORD cause = 0;
        void* answer = nullptr;
        // A signal can come without details. That and a failed call both give empty changes.
        if (!FindNextPrinterChangeNotification(change_.get(), &cause, options, &answer) || !answer)
            return {};
        // The spooler allocated this record, so it has to go back through FreePrinterNotifyInfo.
        const Owned<FreePrinterNotifyInfo, PRINTER_NOTIFY_INFO*> info{static_cast<PRINTER_NOTIFY_INFO*>(answer)};

        JobChanges changes;
        // Set when the spooler lost notifications. It then sends no further details until a
        // refresh has been asked for.
        changes.discarded = (info->Flags & PRINTER_NOTIFY_INFO_DISCARDED) != 0;
        // The record declares `aData` with one element, but `Count` of them follow in memory,
        // hence the span.
        for (const PRINTER_NOTIFY_INFO_DATA& item : std::span{&info->aData[0], info->Count}) {
            if (item.Type == JOB_NOTIFY_TYPE && item.Field == JOB_NOTIFY_FIELD_BYTES_PRINTED)
                changes.progress.push_back({item.Id, item.NotifyData.adwData[0]});
        }
        return changes;
    }

    /// Status changes carry nothing we read; they only end the wait early.
    std::array<WORD, 2> fields_{JOB_NOTIFY_FIELD_STATUS, JOB_NOTIFY_FIELD_BYTES_PRINTED};
    PRINTER_NOTIFY_OPTIONS_TYPE type_{};
    PRINTER_NOTIFY_OPTIONS options_{.Version = 2, .Flags = 0, .Count = 1, .pTypes = &type_};
    Owned<FindClosePrinterChangeNotification> change_;
};

class Win32PrintQueue final : public PrintQueue {
public:
    explicit Win32PrintQueue(HANDLE printer) : printer_{printer} {}

    Fallible<QueueState> state() override
    {
        std::vector<BYTE> buffer;
        const auto read = [&](BYTE* data, DWORD size, DWORD* needed) {
            return GetPrinterW(printer_.get(), 2, data, size, needed);
        };
        // The empty check keeps the cast below from reading a record out of a buffer that was
        // never filled.
        if (!ReadRecords(buffer, read) || buffer.empty())
            return LastFailure<QueueState>();
        const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
        return {QueueState{info->Status, info->Attributes}};
    }

    std::unique_ptr<JobNotifications> watchJobs() override
    {
        auto notifications = std::make_unique<Win32JobNotifications>(printer_.get());
        // Null when the spooler refuses the registration, so the caller has to manage without
        // notifications.
        return notifications->isRegistered() ? std::move(notifications) : nullptr;
    }

    Fallible<JobId> startDocument(const std::string& name, const std::string& dataType) override
    {
        // The record takes pointers to writable text, so both names need local copies that live
        // until the call returns.
        std::wstring wideName = Utf8ToWide(name);
        std::wstring wideType = Utf8ToWide(dataType);
        DOC_INFO_1W document{.pDocName = wideName.data(), .pOutputFile = nullptr, .pDatatype = wideType.data()};
        const DWORD job = StartDocPrinterW(printer_.get(), 1, reinterpret_cast<BYTE*>(&document));
        // Job numbers start above 0; the spooler uses 0 for a failure.
        if (job == 0)
            return LastFailure<JobId>();
        return {job};
    }

    bool startPage() override { return StartPagePrinter(printer_.get()) != FALSE; }

    Fallible<std::size_t> write(Bytes piece) override
    {
        DWORD written = 0;
        auto* data = const_cast<std::uint8_t*>(piece.data());
        // The spooler may take less than it was offered: 1000 of 4096 bytes is a success that
        // returns 1000, and the rest is up to the caller. Taking nothing counts as a failure, so a
        // loop over the remainder cannot run for ever.
        if (!WritePrinter(printer_.get(), data, static_cast<DWORD>(piece.size()), &written) || written == 0)
            return LastFailure<std::size_t>();
        return {written};
    }

    void endPage() override { EndPagePrinter(printer_.get()); }

    std::optional<ErrorCode> endDocument() override
    {
        if (EndDocPrinter(printer_.get()))
            return std::nullopt;
        return GetLastError();
    }

    void abortDocument() override { AbortPrinter(printer_.get()); }

    Fallible<std::uint32_t> jobStatus(JobId job) override
    {
        const auto read = [&](BYTE* data, DWORD size, DWORD* needed) {
            // Wine sets no error for a job that has left the queue; Windows always sets its own.
            SetLastError(ERROR_INVALID_PARAMETER);
            return GetJobW(printer_.get(), job, 1, data, size, needed);
        };
        if (!ReadRecords(jobBuffer_, read))
            return LastFailure<std::uint32_t>();
        return {reinterpret_cast<const JOB_INFO_1W*>(jobBuffer_.data())->Status};
    }

    void deleteJob(JobId job) override { SetJobW(printer_.get(), job, 0, nullptr, JOB_CONTROL_DELETE); }

private:
    Owned<ClosePrinter> printer_;
    // Kept between calls, so repeated status queries reuse the space, including any growth from
    // ReadRecords. Two threads must not ask for a status on the same queue object at once.
    std::vector<BYTE> jobBuffer_ = std::vector<BYTE>(1024);
};

std::wstring DefaultPrinterName()
{
    std::array<wchar_t, 512> name{};
    auto size = static_cast<DWORD>(name.size());
    // Without a default printer the name is empty and matches no queue in the list.
    return GetDefaultPrinterW(name.data(), &size) ? name.data() : L"";
}

class Win32Spooler final : public Spooler {
public:
    std::vector<QueueRecord> queues() override
    {
        std::vector<BYTE> buffer;
        DWORD count = 0;
        const auto read = [&](BYTE* data, DWORD size, DWORD* needed) {
            // Each call sets `count` anew, so it belongs to the records only once ReadRecords has
            // succeeded. With no printers it is 0 and the list stays empty.
            return EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, data, size, needed, &count);
        };
        if (!ReadRecords(buffer, read))
            return {};

        const std::wstring defaultName = DefaultPrinterName();
        std::vector<QueueRecord> records;
        for (const auto& info : std::span{reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data()), count}) {
            // The names in `info` point into `buffer`, so they are converted to strings of their
            // own before it is released.
            records.push_back({
                .name = WideToUtf8(info.pPrinterName),
                .port = WideToUtf8(info.pPortName),
                .driver = WideToUtf8(info.pDriverName),
                .state = {info.Status, info.Attributes},
                .isDefault = info.pPrinterName && lstrcmpiW(info.pPrinterName, defaultName.c_str()) == 0,
            });
        }
        return records;
    }

    Fallible<std::unique_ptr<PrintQueue>> open(const std::string& name) override
    {
        std::wstring wideName = Utf8ToWide(name);
        // The right to print is enough here and needs no administrator. The data type is left open
        // because startDocument names it for each job.
        PRINTER_DEFAULTSW defaults{.pDatatype = nullptr, .pDevMode = nullptr, .DesiredAccess = PRINTER_ACCESS_USE};
        HANDLE printer = nullptr;
        if (!OpenPrinterW(wideName.data(), &printer, &defaults))
            return LastFailure<std::unique_ptr<PrintQueue>>();
        // From here on the queue object owns the handle and closes it when destroyed.
        return {std::make_unique<Win32PrintQueue>(printer)};
    }
};

} // namespace

std::shared_ptr<Spooler> MakeWin32Spooler()
{
    return std::make_shared<Win32Spooler>();
}

} // namespace vantrel::host
