#pragma once

#include "platform/clock/Clock.h"
#include "support/FullDisk.h"

#include <QStringList>

/// The device's disk: the game's storage folder inside an otherwise empty one, which is also the working directory and
/// the home folder for as long as this lives.
class Disk {
public:
    explicit Disk(QString root);
    ~Disk();
    Q_DISABLE_COPY_MOVE(Disk)

    QString storageDir() const { return _root + "/apps/lexorin"; }
    QString aroundStorage() const { return _root + "/apps"; }

    /// Refuses every write.
    void fill() { _limit.emplace(); }
    /// Lets the store's log grow by this many bytes, so that a write can break off anywhere.
    void leaveRoom(int bytes);
    void makeRoom();
    bool isFull() const { return _limit.has_value(); }
    /// While the disk is full, and for the few seconds that the game may take to notice that it no longer is.
    bool mayLackWrites() const;

    /// Calls `endGame` and takes back what SQLite tidies up as it closes, for which a killed process has no time.
    void keepAsItIs(const std::function<void()> &endGame);

    /// No file holds a password, and nothing lies outside the storage folder.
    void inspect(const QStringList &passwords) const;

private:
    QString _root;
    QString _workingDirBefore;
    QByteArray _homeBefore;
    std::optional<FullDisk> _limit;
    Millis _soundFrom = 0ms;
};
