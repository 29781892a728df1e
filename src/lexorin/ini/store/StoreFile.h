#pragma once

#include "lexorin/ini/store/Database.h"
#include "lexorin/ini/store/StoreRows.h"

#include <optional>

/// The tree on disk, written by difference. Failures are told on stderr and never lose what is stored already.
class StoreFile {
public:
    /// A damaged file is moved aside, and the tree starts fresh.
    explicit StoreFile(QString path);

    /// The tree as last read or saved, without the password.
    const StoreRoot &tree() const { return _known; }
    /// Books are nearly all of the file and the launch needs none, so they are left out until this is first called.
    void readBooks(StoreRoot &live);
    /// One durable transaction. After a failure its changes wait for the next call.
    void save(const StoreRoot &live);
    /// Changes are waiting because the last attempt to write them failed.
    bool isFailing() const { return _isFailing && _database; }
    /// Makes the next `save` replace the whole content, rows of other schemas included.
    void wipe();

private:
    bool isBlank();
    void readRows(const QString &from, const QString &to);
    void abandon(const char *reason);
    void moveAside(const char *reason);
    void prepareForWriting();
    void writeChanges();

    QString _path;
    /// None while a file that could not be read lies at the path: writing would destroy what it holds.
    std::optional<Database> _database;
    bool _hasUnreadBooks = false;
    bool _isPrepared = false;
    bool _isFailing = false;
    StoreRoot _known;
    RowChanges _unwritten;
};
