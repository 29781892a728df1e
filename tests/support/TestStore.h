#pragma once

#include "lexorin/ini/SOManager.h"
#include "support/FakeSecretStore.h"

#include <QTemporaryDir>

/// A real store in a folder of its own, with the key store that it needs.
class TestStore {
public:
    TestStore() { open(); }

    SOManager &operator*() { return *_manager; }
    SOManager *operator->() { return &*_manager; }

    QString folder() const { return _folder.path(); }
    FakeSecretStore &keyStore() { return _keyStore; }

    /// Forgets whatever `update` has not written, as the end of the game does.
    void close() { _manager.reset(); }
    /// Reads the store afresh from its file.
    SOManager &open() { return _manager.emplace(folder()); }

private:
    QTemporaryDir _folder;
    FakeSecretStore _keyStore;
    std::optional<SOManager> _manager;
};
