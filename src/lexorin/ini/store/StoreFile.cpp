#include "lexorin/ini/store/StoreFile.h"

#include <QDir>
#include <QVariant>

StoreFile::StoreFile(QString path) : _path(std::move(path)), _database(std::in_place, _path)
{
    if (QFile::exists(_path)) load();
}

void StoreFile::load()
{
    try {
        if (readRows()) return;
        moveAside("a record is unreadable");
    } catch (const DatabaseError &error) {
        if (error.isPassing()) {
            qWarning("The store %s cannot be opened (%s); this run will not be saved.", qPrintable(_path),
                     error.what());
            _database.reset();
        } else {
            moveAside(error.what());
        }
    }
    _known = {};
}

bool StoreFile::readRows()
{
    QSqlQuery &tables = _database->run("SELECT name FROM sqlite_master");
    const bool isBlank = !Database::next(tables);
    tables.finish();
    if (isBlank) return true;

    QSqlQuery &rows = _database->run("SELECT path, value FROM record ORDER BY path");
    while (Database::next(rows))
        if (!placeRow(_known, rows.value(0).toString(), rows.value(1).toByteArray())) return false;
    rows.finish();
    return true;
}

void StoreFile::moveAside(const char *reason)
{
    QString aside;
    for (int number = 1; aside.isEmpty() || QFile::exists(aside); ++number)
        aside = _path + ".damaged-" + QString::number(number);

    // Before the connection closes, which would write the log into the file and delete it.
    if (!QDir().rename(_path, aside)) {
        qWarning("The store %s is damaged (%s); this run will not be saved.", qPrintable(_path), reason);
        _database.reset();
        return;
    }
    for (const char *companion : {"-wal", "-journal"})
        QDir().rename(_path + companion, aside + companion);
    _database.emplace(_path);
    qWarning("The store is damaged (%s). It was moved to %s and the game starts fresh.", reason, qPrintable(aside));
}

void StoreFile::wipe()
{
    _known = {};
    _unwritten.remove("");
}

void StoreFile::save(const StoreRoot &live)
{
    collectChanges(_known, live, _unwritten);
    if (_unwritten.isEmpty() || !_database) return;
    try {
        if (!_isPrepared) prepareForWriting();
        writeChanges();
        _unwritten = {};
        _isFailing = false;
    } catch (const DatabaseError &error) {
        _database->rollBack();
        if (!std::exchange(_isFailing, true))
            qWarning("The store %s cannot be written (%s); the game will keep trying.", qPrintable(_path),
                     error.what());
    }
}

void StoreFile::prepareForWriting()
{
    QDir().mkpath(QFileInfo(_path).path());
    _database->run("PRAGMA journal_mode = WAL").finish();
    _database->run("PRAGMA synchronous = FULL");
    _database->run("CREATE TABLE IF NOT EXISTS record (path TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)");
    _isPrepared = true;
}

void StoreFile::writeChanges()
{
    // Sorts after every character of a path.
    constexpr QChar BEYOND = u'\x7f';

    _database->run("BEGIN IMMEDIATE");
    for (const QString &branch : _unwritten.removed)
        _database->run("DELETE FROM record WHERE path >= ? AND path < ?", {branch, QString(branch + BEYOND)});
    for (const auto &[path, value] : _unwritten.written)
        _database->run("INSERT INTO record VALUES (?, ?) ON CONFLICT (path) DO UPDATE SET value = excluded.value",
                       {path, value});
    _database->run("COMMIT");
}
