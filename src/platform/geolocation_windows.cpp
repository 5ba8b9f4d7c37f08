// The position from Windows's own location service: the Windows Runtime's geolocator, and the older COM Location API
// where the Runtime has no answer. Qt Positioning has no Windows backend in a MinGW build.

#include "platform/service_thread.h"
#include "platform/system_location.h"
#include "runtime/event_queue.h"

#include <QDesktopServices>
#include <QUrl>

#include <atomic>
#include <cwchar>
#include <map>
#include <mutex>

#include <windows.h>

#include <roapi.h>
#include <windows.devices.geolocation.h>
#include <winstring.h>
#include <wrl/client.h>

#include <initguid.h>

#include <locationapi.h>

namespace vantrel {
namespace {

namespace geo = ABI::Windows::Devices::Geolocation;
using Microsoft::WRL::ComPtr;
using PositionOperation = ABI::Windows::Foundation::IAsyncOperation<geo::Geoposition*>;
using PositionHandler = ABI::Windows::Foundation::IAsyncOperationCompletedHandler<geo::Geoposition*>;
using Outcome = SystemPositionAnswer::Outcome;
using Answered = std::function<void(SystemPositionAnswer)>;

/// The counting that every object handed to Windows needs.
template <typename Interface>
class Counted : public Interface, public IAgileObject {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        // `IUnknown` is reached through `Interface` although `IAgileObject` has one too: COM tells
        // objects apart by that pointer, so it has to be the same at each query.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(Interface))
            *object = static_cast<Interface*>(this);
        else if (iid == __uuidof(IAgileObject))
            // Called on whichever thread Windows finishes on, rather than brought back to the one that asked.
            *object = static_cast<IAgileObject*>(this);
        else
            return *object = nullptr, E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    // Overrides the method of both bases, so that references taken through either interface share
    // one count.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~Counted() = default;

private:
    // Starts at one for whoever calls `new`. That is why the pointers below take such an object
    // with `Attach`, which adds no reference; an assignment would leave one too many and the
    // object would never be deleted.
    std::atomic<ULONG> references_{1};
};

/// Told once when the Runtime's request for the position ends, on a thread of Windows's.
class PositionCompleted final : public Counted<PositionHandler> {
public:
    explicit PositionCompleted(Answered answered) : answered_(std::move(answered)) {}

    // Runs outside the location thread's jobs, so it touches nothing but the operation and its own
    // callback. The answer becomes a position only when both coordinates could be read.
    HRESULT STDMETHODCALLTYPE Invoke(PositionOperation* operation, AsyncStatus status) override
    {
        SystemPositionAnswer answer;
        if (status == AsyncStatus::Completed) {
            ComPtr<geo::IGeoposition> position;
            ComPtr<geo::IGeocoordinate> coordinate;
            double latitude = 0;
            double longitude = 0;
            if (SUCCEEDED(operation->GetResults(&position)) && position &&
                SUCCEEDED(position->get_Coordinate(&coordinate)) && coordinate &&
                SUCCEEDED(coordinate->get_Latitude(&latitude)) && SUCCEEDED(coordinate->get_Longitude(&longitude)))
                answer = {.outcome = Outcome::position, .position = {latitude, longitude}};
        } else if (status == AsyncStatus::Canceled) {
            answer.outcome = Outcome::cancelled;
        } else {
            // A program that the privacy settings keep from the position is refused with "access denied".
            ComPtr<IAsyncInfo> info;
            // Stays when the operation does not give its error code, so the outcome is then a
            // plain failure and not a refusal.
            HRESULT code = E_FAIL;
            if (SUCCEEDED(operation->QueryInterface(IID_PPV_ARGS(&info))))
                info->get_ErrorCode(&code);
            answer.outcome = code == E_ACCESSDENIED ? Outcome::accessDenied : Outcome::failed;
        }
        answered_(answer);
        return S_OK;
    }

private:
    Answered answered_;
};

// Nothing for a null report, for one that carries no latitude and longitude, or when either number
// cannot be read.
std::optional<GeoPosition> positionIn(ILocationReport* report)
{
    ComPtr<ILatLongReport> position;
    double latitude = 0;
    double longitude = 0;
    if (!report || FAILED(report->QueryInterface(IID_PPV_ARGS(&position))) ||
        FAILED(position->GetLatitude(&latitude)) || FAILED(position->GetLongitude(&longitude)))
        return std::nullopt;
    return GeoPosition{latitude, longitude};
}

/// The COM Location API's reports, handed on to the requests that wait for the next.
class ReportsReceived final : public Counted<ILocationEvents> {
public:
    // Called on the location thread while a report may be arriving on another, hence the lock. The
    // callback runs at most once, at the next position, refusal, error or release.
    void wait(Answered answered)
    {
        const std::scoped_lock lock{mutex_};
        waiting_.push_back(std::move(answered));
    }

    void answerAll(const SystemPositionAnswer& answer)
    {
        // The list is taken under the lock but answered outside it, so a callback may call `wait`
        // without a deadlock. Swapping also empties the list, so two reports close together cannot
        // answer the same request twice.
        std::vector<Answered> waiting;
        {
            const std::scoped_lock lock{mutex_};
            waiting.swap(waiting_);
        }
        for (const Answered& answered : waiting)
            answered(answer);
    }

    HRESULT STDMETHODCALLTYPE OnLocationChanged(REFIID /*type*/, ILocationReport* report) override
    {
        // A report without a readable position answers nobody; the requests go on waiting for the
        // next one.
        if (const std::optional<GeoPosition> position = positionIn(report))
            answerAll({.outcome = Outcome::position, .position = *position});
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE OnStatusChanged(REFIID /*type*/, LOCATION_REPORT_STATUS status) override
    {
        // Running and initialising are passed over, since a position may still follow them.
        if (status == REPORT_ACCESS_DENIED)
            answerAll({.outcome = Outcome::accessDenied});
        else if (status == REPORT_ERROR || status == REPORT_NOT_SUPPORTED)
            answerAll({.outcome = Outcome::failed});
        return S_OK;
    }

private:
    std::mutex mutex_;
    std::vector<Answered> waiting_;
};

SystemPositionStatus statusOf(geo::PositionStatus status)
{
    switch (status) {
    case geo::PositionStatus_Ready: return SystemPositionStatus::ready;
    case geo::PositionStatus_Initializing: return SystemPositionStatus::initializing;
    case geo::PositionStatus_NoData: return SystemPositionStatus::noData;
    case geo::PositionStatus_Disabled: return SystemPositionStatus::disabled;
    case geo::PositionStatus_NotInitialized: return SystemPositionStatus::notInitialized;
    case geo::PositionStatus_NotAvailable: return SystemPositionStatus::notAvailable;
    }
    // Reached only by a value that the enumeration does not name.
    return SystemPositionStatus::notAvailable;
}

SystemPositionStatus statusOf(LOCATION_REPORT_STATUS status)
{
    switch (status) {
    case REPORT_RUNNING: return SystemPositionStatus::ready;
    case REPORT_INITIALIZING: return SystemPositionStatus::initializing;
    case REPORT_ACCESS_DENIED: return SystemPositionStatus::accessDenied;
    // Here an error reads as a service that is switched off, while for waiting requests
    // `OnStatusChanged` turns the same value into a failure.
    case REPORT_ERROR: return SystemPositionStatus::disabled;
    case REPORT_NOT_SUPPORTED: break;
    }
    return SystemPositionStatus::notAvailable;
}

/// The system's location objects. They belong to the thread that made them, as the apartment does.
class LocationApartment {
public:
    // Nothing means that an interface was there but its status could not be read, which differs
    // from `notAvailable`, where there is no interface to ask.
    std::optional<SystemPositionStatus> status()
    {
        if (geo::IGeolocator* runtime = geolocator()) {
            geo::PositionStatus status{};
            if (FAILED(runtime->get_LocationStatus(&status)))
                return std::nullopt;
            // The Runtime says "disabled" both when the system's location is off and when this program may not have
            // it; the COM interface tells the two apart.
            if (status == geo::PositionStatus_Disabled && comStatus() == SystemPositionStatus::accessDenied)
                return SystemPositionStatus::accessDenied;
            return statusOf(status);
        }
        if (location())
            return comStatus();
        // Neither way in: the system has no position source to offer.
        return SystemPositionStatus::notAvailable;
    }

    // Calls `answered` either before it returns or later from a thread of Windows's, so the
    // callback must not rely on the thread it runs on. The Runtime is used whenever it could be
    // activated; a failure there does not fall through to the COM interface.
    void position(quint64 id, Answered answered)
    {
        if (geo::IGeolocator* runtime = geolocator()) {
            ComPtr<PositionOperation> operation;
            if (FAILED(runtime->GetGeopositionAsync(&operation)))
                return answered({.outcome = Outcome::failed});
            // Clears the finished requests at each new one, since completion itself does not touch
            // the map. The map belongs to this thread, and completion may come on another.
            forgetEnded();
            // Kept so that a release can cancel it.
            if (ComPtr<IAsyncInfo> info; SUCCEEDED(operation.As(&info)))
                operations_[id] = info;
            ComPtr<PositionCompleted> completed;
            // Given a copy of the callback, because the failure branch below still has to call it.
            completed.Attach(new PositionCompleted{answered});
            // From here the operation holds its own reference to the handler, so `completed` may
            // go out of scope. An operation that has already ended calls the handler all the same.
            if (FAILED(operation->put_Completed(completed.Get()))) {
                operations_.erase(id);
                answered({.outcome = Outcome::failed});
            }
            return;
        }
        ILocation* com = location();
        if (!com)
            return answered({.outcome = Outcome::failed});
        ComPtr<ILocationReport> report;
        const HRESULT result = com->GetReport(IID_ILatLongReport, &report);
        if (SUCCEEDED(result)) {
            const std::optional<GeoPosition> position = positionIn(report.Get());
            return answered(position ? SystemPositionAnswer{.outcome = Outcome::position, .position = *position}
                                     : SystemPositionAnswer{.outcome = Outcome::failed});
        }
        if (result == E_ACCESSDENIED)
            return answered({.outcome = Outcome::accessDenied});
        if (result != HRESULT_FROM_WIN32(ERROR_NO_DATA))
            return answered({.outcome = Outcome::failed});
        // No fix yet: the next report answers.
        if (!reports_) {
            // One registration serves this request and the later ones until `release`. If it
            // fails, the pointer is cleared so that the next request registers anew.
            reports_.Attach(new ReportsReceived);
            if (FAILED(com->RegisterForReport(reports_.Get(), IID_ILatLongReport, 0))) {
                reports_.Reset();
                return answered({.outcome = Outcome::failed});
            }
        }
        reports_->wait(std::move(answered));
    }

    std::optional<GeoPosition> lastKnown()
    {
        // Asks the COM interface alone, even when `status` and `position` go through the Runtime.
        // It does not wait for a report: without one there is no answer.
        ComPtr<ILocationReport> report;
        if (ILocation* com = location(); com && SUCCEEDED(com->GetReport(IID_ILatLongReport, &report)))
            return positionIn(report.Get());
        return std::nullopt;
    }

    // Runs on the location thread. The order matters: requests are ended first, then the
    // interfaces are let go, and the apartment is closed last, because a COM pointer must not be
    // released after its apartment is gone.
    void release()
    {
        // A cancelled operation still calls its handler, which then reports `cancelled`.
        for (auto& [id, operation] : std::exchange(operations_, {}))
            operation->Cancel();
        if (reports_) {
            // `location_` cannot be null here: `reports_` is set only after `location()` has
            // returned an interface, and both are cleared together below.
            location_->UnregisterForReport(IID_ILatLongReport);
            reports_->answerAll({.outcome = Outcome::cancelled});
            reports_.Reset();
        }
        geolocator_.Reset();
        location_.Reset();
        // Lets the next call look for both interfaces again, even one that could not be had
        // before.
        triedRuntime_ = triedCom_ = false;
        // Only a successful initialisation may be undone, or the count that Windows keeps for this
        // thread would go wrong.
        if (std::exchange(initialized_, false))
            RoUninitialize();
        started_ = false;
    }

private:
    void start()
    {
        // The exchange returns the old value, so initialisation is tried once until `release`
        // resets the flag, even when it failed.
        if (!std::exchange(started_, true))
            initialized_ = SUCCEEDED(RoInitialize(RO_INIT_MULTITHREADED));
    }

    // Null when the Runtime offers no geolocator. The failure is remembered as well, so later
    // calls go straight to the COM interface without another activation.
    geo::IGeolocator* geolocator()
    {
        start();
        if (!std::exchange(triedRuntime_, true)) {
            const wchar_t* const name = RuntimeClass_Windows_Devices_Geolocation_Geolocator;
            HSTRING_HEADER header{};
            // A reference to the literal above, with its bookkeeping in `header` on the stack. It
            // owns nothing, so it is not deleted, and it must not outlive this block.
            HSTRING className = nullptr;
            ComPtr<IInspectable> instance;
            if (SUCCEEDED(
                    WindowsCreateStringReference(name, static_cast<UINT32>(std::wcslen(name)), &header, &className)) &&
                SUCCEEDED(RoActivateInstance(className, &instance)) && instance)
                instance.As(&geolocator_);
        }
        return geolocator_.Get();
    }

    ILocation* location()
    {
        start();
        // The result code is not needed: on failure the pointer stays null, and the callers test
        // for that.
        if (!std::exchange(triedCom_, true))
            CoCreateInstance(CLSID_Location, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&location_));
        return location_.Get();
    }

    std::optional<SystemPositionStatus> comStatus()
    {
        ILocation* com = location();
        LOCATION_REPORT_STATUS status{};
        if (!com || FAILED(com->GetReportStatus(IID_ILatLongReport, &status)))
            return std::nullopt;
        return statusOf(status);
    }

    void forgetEnded()
    {
        // Keeps the operations still under way, the only ones that a release has to cancel. One
        // whose status cannot be read is dropped too.
        std::erase_if(operations_, [](const auto& kept) {
            AsyncStatus status = AsyncStatus::Started;
            return FAILED(kept.second->get_Status(&status)) || status != AsyncStatus::Started;
        });
    }

    bool started_ = false;
    bool initialized_ = false;
    bool triedRuntime_ = false;
    bool triedCom_ = false;
    ComPtr<geo::IGeolocator> geolocator_;
    ComPtr<ILocation> location_;
    ComPtr<ReportsReceived> reports_;
    std::map<quint64, ComPtr<IAsyncInfo>> operations_;
};

/// The one thread that talks to the location service: the COM interface's calls wait, and none may wait on the UI
/// thread.
class LocationThread {
public:
    ~LocationThread()
    {
        thread_.finish([this] { apartment_.release(); });
    }

    void run(std::function<void(LocationApartment&)> job)
    {
        thread_.run([this, job = std::move(job)] { job(apartment_); });
    }

    bool started() const { return thread_.isRunning(); }

private:
    // Declared before the thread, so that it is destroyed after it: the jobs refer to it through
    // `this`.
    LocationApartment apartment_;
    ServiceThread thread_;
};

/// The requests that wait for the location thread, on the UI thread; a release ends them at once.
struct Waiting {
    // The last number given out, shared by the three maps. A release does not set it back, so an
    // answer that comes late can never match a newer request.
    quint64 next = 0;
    std::map<quint64, Completer<std::optional<SystemPositionStatus>>> statuses;
    std::map<quint64, Completer<SystemPositionAnswer>> positions;
    std::map<quint64, Completer<std::optional<GeoPosition>>> lastKnown;

    // Does nothing when the request is gone. Say request 3 is released: its caller gets
    // `cancelled` at once, and when Windows's own answer for 3 arrives later, no entry is found
    // and it is dropped.
    template <typename T>
    static void answer(std::map<quint64, Completer<T>>& requests, quint64 id, T value)
    {
        if (auto request = requests.extract(id))
            request.mapped().complete(std::move(value));
    }
};

class WindowsLocation final : public SystemLocation {
public:
    // Completes the requests still waiting, so that no caller is left suspended for good.
    ~WindowsLocation() override { release(); }

    Task<std::optional<SystemPositionStatus>> status() override
    {
        const quint64 id = ++waiting_->next;
        const Completer<std::optional<SystemPositionStatus>> answer;
        waiting_->statuses.emplace(id, answer);
        // The request goes to the location thread and back. `apartment.status()` stands in the
        // capture list, so it runs on the location thread; only the body of the posted function
        // touches the map, on the UI thread. Moving the call into the body would make the UI
        // thread wait for Windows.
        thread_.run([waiting = waiting_, id](LocationApartment& apartment) {
            post([waiting, id, status = apartment.status()] { Waiting::answer(waiting->statuses, id, status); });
        });
        co_return co_await answer.future();
    }

    Task<SystemPositionAnswer> position() override
    {
        const quint64 id = ++waiting_->next;
        const Completer<SystemPositionAnswer> answer;
        waiting_->positions.emplace(id, answer);
        thread_.run([waiting = waiting_, id](LocationApartment& apartment) {
            // May be called from the location thread or one of Windows's; posting brings both back
            // to the UI thread, where the map may be touched without a lock.
            apartment.position(id, [waiting, id](SystemPositionAnswer position) {
                post([waiting, id, position] { Waiting::answer(waiting->positions, id, position); });
            });
        });
        co_return co_await answer.future();
    }

    Task<std::optional<GeoPosition>> lastKnown() override
    {
        const quint64 id = ++waiting_->next;
        const Completer<std::optional<GeoPosition>> answer;
        waiting_->lastKnown.emplace(id, answer);
        thread_.run([waiting = waiting_, id](LocationApartment& apartment) {
            post(
                [waiting, id, position = apartment.lastKnown()] { Waiting::answer(waiting->lastKnown, id, position); });
        });
        co_return co_await answer.future();
    }

    bool openSettings() override { return QDesktopServices::openUrl(QUrl{"ms-settings:privacy-location"}); }

    void release() override
    {
        // Each map is emptied before its requests are completed, so a caller that asks again at
        // once is entered in the fresh map and not ended along with the old ones.
        for (const auto& [id, answer] : std::exchange(waiting_->statuses, {}))
            answer.complete(std::nullopt);
        for (const auto& [id, answer] : std::exchange(waiting_->positions, {}))
            answer.complete(SystemPositionAnswer{.outcome = Outcome::cancelled});
        for (const auto& [id, answer] : std::exchange(waiting_->lastKnown, {}))
            answer.complete(std::nullopt);
        // The callers already have their answers; this only frees the system's objects. Jobs
        // queued earlier still run, but their results find no request.
        if (thread_.started())
            thread_.run([](LocationApartment& apartment) { apartment.release(); });
    }

private:
    // Shared with the jobs and posted functions, so an answer that arrives after this object is
    // gone still finds valid maps, by then empty.
    std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
    LocationThread thread_;
};

} // namespace

std::unique_ptr<Geolocation> systemGeolocation(const QString& /*source*/)
{
    return geolocationOver(std::make_unique<WindowsLocation>());
}

} // namespace vantrel
