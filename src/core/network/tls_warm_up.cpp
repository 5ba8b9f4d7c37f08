/*
 * Loads TLS once on a worker and lets callers wait for the end of it through one shared future.
 * `warmUpTls` fills the future, and `whenTlsIsReady` either runs its callback before returning or
 * hands it to a coroutine.
 */
#include "core/network/tls_warm_up.h"

#include "runtime/task.h"
#include "runtime/worker.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>

#include <optional>

namespace vantrel {
namespace {

std::optional<Future<>>& warming()
{
    static std::optional<Future<>> warm;
    return warm;
}

Task<> loadTls()
{
#if QT_CONFIG(ssl)
    co_await runOnWorker(
        [] { return QSslSocket::supportsSsl() && !QSslConfiguration::defaultConfiguration().isNull(); });
#else
    co_return;
#endif
}

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// context is looked at only after the wait, since it may be destroyed meanwhile.
Task<> runOnceWarm(Future<> warm, QPointer<const QObject> context, std::function<void()> then)
{
    try {
        co_await warm;
    } catch (const std::exception&) {
        // A failed warm-up leaves the loading to the first connection, as without one.
    }
    if (context)
        then();
}

} // namespace

void warmUpTls()
{
    if (!warming())
        warming() = share(loadTls());
}

void whenTlsIsReady(const QObject* context, std::function<void()> then)
{
    const std::optional<Future<>>& warm = warming();
    if (!warm || warm->isReady()) {
        then();
        return;
    }
    spawn(runOnceWarm(*warm, context, std::move(then)));
}

void detail::forgetTlsWarmUp()
{
    warming().reset();
}

} // namespace vantrel
