/*
 * Stores secrets through QtKeychain, or in a hash in memory when the machine has no keyring. Every
 * operation first awaits one shared answer about the keyring, so all of them use the same place
 * for the object's whole life. `run` turns a QtKeychain job, which reports by signal, into a
 * future that the operations can await.
 */
#include "platform/secure_storage.h"

#include "runtime/worker.h"

#include <QHash>

#include <qt6keychain/keychain.h>

#ifdef Q_OS_LINUX
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#endif

namespace vantrel {
namespace {

/// Blocks. QtKeychain reports a missing service like any other failure, so the bus is asked.
bool machineHasKeyring()
{
#ifdef Q_OS_LINUX
    const QDBusConnectionInterface* const bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    // Activatable names count too: a keyring service that has not started yet is launched by the
    // bus on first use.
    const QStringList services = bus->registeredServiceNames().value() + bus->activatableServiceNames().value();
    return services.contains("org.freedesktop.secrets") || services.contains("org.kde.kwalletd5");
#else
    return true;
#endif
}

class SystemSecureStorage : public SecureStorage {
public:
    explicit SystemSecureStorage(QString service) : service_(std::move(service)) {}

    Task<std::optional<QString>> read(QString key) override
    {
        if (!co_await hasKeyring())
            co_return inMemory_.contains(key) ? std::optional{inMemory_.value(key)} : std::nullopt;
        co_return co_await run(new QKeychain::ReadPasswordJob{service_}, key);
    }

    Task<> write(QString key, QString value) override
    {
        if (!co_await hasKeyring()) {
            inMemory_.insert(key, value);
            co_return;
        }
        // The text must be set before `run`, which starts the job.
        auto* const job = new QKeychain::WritePasswordJob{service_};
        job->setTextData(value);
        co_await run(job, key);
    }

    Task<> remove(QString key) override
    {
        if (co_await hasKeyring())
            co_await run(new QKeychain::DeletePasswordJob{service_}, key);
        else
            inMemory_.remove(key);
    }

private:
    // The first call starts the blocking check on a worker; later calls, even those made while it
    // still runs, get the same future. A keyring that appears afterwards is therefore not noticed.
    Future<bool> hasKeyring()
    {
        if (!hasKeyring_)
            hasKeyring_ = share(runOnWorker(machineHasKeyring));
        return *hasKeyring_;
    }

    QString entryName(const QString& key) const
    {
#ifdef Q_OS_WIN
        // The Credential Manager has one list of names for all programs.
        return service_ + '/' + key;
#else
        // The service name given to the job already keeps the entries apart.
        return key;
#endif
    }

    /// The job deletes itself. Only a read gives a text.
    template <typename Job>
    Future<std::optional<QString>> run(Job* job, const QString& key) const
    {
        constexpr bool isWrite = std::is_same_v<Job, QKeychain::WritePasswordJob>;
        const Completer<std::optional<QString>> done;
        QObject::connect(job, &QKeychain::Job::finished, [done, job] {
            // A missing entry is an ordinary answer for a read and leaves a delete nothing to do,
            // so both complete empty. For a write it is an error like any other.
            if (job->error() == QKeychain::EntryNotFound && !isWrite)
                done.complete(std::nullopt);
            else if (job->error() != QKeychain::NoError)
                done.fail(Error{"Secure storage exception: " + job->errorString()});
            else if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>)
                done.complete(job->textData());
            else
                done.complete(std::nullopt);
        });
        job->setKey(entryName(key));
        // Without a keyring service QtKeychain could otherwise keep the secret in plain settings;
        // this makes the job fail instead.
        job->setInsecureFallback(false);
        job->start();
        return done.future();
    }

    QString service_;
    std::optional<Future<bool>> hasKeyring_;
    QHash<QString, QString> inMemory_;
};

} // namespace

std::unique_ptr<SecureStorage> systemSecureStorage(const QString& service)
{
    return std::make_unique<SystemSecureStorage>(service);
}

} // namespace vantrel
