#pragma once

#include "platform/secrets/SecretStore.h"

#include <QList>
#include <QMap>

/// A key store in memory. Let it outlive the game to carry a password over a restart.
class FakeSecretStore final : public SecretStore {
public:
    enum class Mode {
        Working,
        /// Keeps nothing and finds nothing.
        Absent,
        /// Reads are answered by `answerReads`.
        Slow,
    };

    Mode mode = Mode::Working;
    QMap<QString, QString> secrets;

    void read(const QString &key, std::function<void(const QString &)> found) override
    {
        if (mode == Mode::Absent || !secrets.contains(key)) return;
        _answers.append([found = std::move(found), secret = secrets[key]] { found(secret); });
        if (mode == Mode::Working) answerReads();
    }

    void write(const QString &key, const QString &secret) override
    {
        if (mode == Mode::Absent) return;
        if (secret.isEmpty())
            secrets.remove(key);
        else
            secrets[key] = secret;
    }

    void answerReads()
    {
        for (const auto &answer : std::exchange(_answers, {}))
            answer();
    }

private:
    QList<std::function<void()>> _answers;
};
