#pragma once

#include "platform/secrets/SecretStore.h"

#include <QObject>

#include <map>

namespace QKeychain {
class Job;
}

/// The system's key store. Without one, or once it has failed, secrets are not kept: nothing falls back to a file.
class KeychainSecretStore final : public QObject, public SecretStore {
public:
    KeychainSecretStore();

    void read(const QString &key, std::function<void(const QString &)> found) override;
    void write(const QString &key, const QString &secret) override;

    /// A request has not been answered yet.
    bool isBusy() const { return _jobsUnderWay > 0; }

private:
    template <class Job>
    Job &startJob(const QString &key);
    void writeNext();
    void onFinished(const QKeychain::Job &job);
    void giveUp(const QString &reason);

    /// Writes that came while the key store was busy, as each keystroke does; only a key's latest is worth making.
    std::map<QString, QString> _waiting;
    int _jobsUnderWay = 0;
    bool _isAvailable = true;
};
