#pragma once

#include "common/utils/Service.h"

#include <QString>

#include <functional>

/// The device's protected storage for secrets. No call waits for it, and none reports a failure.
class SecretStore : public Service<SecretStore> {
public:
    virtual ~SecretStore() = default;

    /// `found` gets the secret, at once or later. It is never called when there is none or the store is silent.
    virtual void read(const QString &key, std::function<void(const QString &secret)> found) = 0;
    /// The last write to a key wins; an empty secret removes it.
    virtual void write(const QString &key, const QString &secret) = 0;
};
