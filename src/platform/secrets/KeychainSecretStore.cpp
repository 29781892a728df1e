#include "platform/secrets/KeychainSecretStore.h"

#include <QFile>

#include <qt6keychain/keychain.h>

using namespace QKeychain;

namespace {

/// Outside a desktop session, asking would start a bus and a key store just for us, and that would put a question
/// about a new keyring over the game.
bool hasSessionBus()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
#else
    return true;
#endif
}

} // namespace

KeychainSecretStore::KeychainSecretStore()
{
    if (!hasSessionBus()) giveUp("there is no session bus");
}

/// The job runs once the event loop turns, and deletes itself. It must not go earlier, even when this store does:
/// the system's answer would reach a dead object.
template <class Job>
Job &KeychainSecretStore::startJob(const QString &key)
{
    auto *job = new Job("Lexorin");
    job->setKey(key);
    job->setInsecureFallback(false);
    connect(job, &Job::finished, this, [this, job] { onFinished(*job); });
    ++_jobsUnderWay;
    job->start();
    return *job;
}

void KeychainSecretStore::read(const QString &key, std::function<void(const QString &)> found)
{
    if (!_isAvailable) return;
    if (const auto waiting = _waiting.find(key); waiting != _waiting.end()) {
        if (!waiting->second.isEmpty()) found(QString(waiting->second));
        return;
    }
    ReadPasswordJob &job = startJob<ReadPasswordJob>(key);
    connect(&job, &Job::finished, this, [&job, found = std::move(found)] {
        if (job.error() == NoError && !job.textData().isEmpty()) found(job.textData());
    });
}

void KeychainSecretStore::write(const QString &key, const QString &secret)
{
    if (!_isAvailable) return;
    _waiting[key] = secret;
    writeNext();
}

void KeychainSecretStore::writeNext()
{
    if (isBusy() || _waiting.empty()) return;
    const auto next = _waiting.extract(_waiting.begin());
    if (next.mapped().isEmpty())
        startJob<DeletePasswordJob>(next.key());
    else
        startJob<WritePasswordJob>(next.key()).setTextData(next.mapped());
}

void KeychainSecretStore::onFinished(const Job &job)
{
    if (job.error() != NoError && job.error() != EntryNotFound) giveUp(job.errorString());
    --_jobsUnderWay;
    writeNext();
}

// Someone who has refused to unlock the key store must not be asked again at every keystroke.
void KeychainSecretStore::giveUp(const QString &reason)
{
    _waiting.clear();
    if (std::exchange(_isAvailable, false))
        qWarning("No key store is available (%s); the password lasts for this run only.", qPrintable(reason));
}
