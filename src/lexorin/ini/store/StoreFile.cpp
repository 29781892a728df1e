/*
 * Keeps the store's tree in a SQLite table of paths and values. The constructor reads everything
 * but the books into `_known`, and `readBooks` adds those later. `save` compares the live tree
 * with `_known`, gathers the difference in `_unwritten` and writes it in one transaction. A
 * passing error at launch leaves the file alone and ends saving for this run, while a damaged file
 * is renamed and a new one takes its place.
 */
#include "lexorin/ini/store/StoreFile.h"

#include <QDir>
#include <QVariant>

namespace {

constexpr char BOOKS[] = "bookData/";

/// The first text after all the paths that begin with `branch`.
QString beyond(const QString &branch)
{
    // Field names and percent-encoded keys are ASCII below 0x7f, so the range from "bookData/" up
    // to "bookData/\x7f" covers exactly that branch, and `beyond("")` lies after every path.
    return branch + u'\x7f';
}

} // namespace

StoreFile::StoreFile(QString path) : _path(std::move(path)), _database(std::in_place, _path)
{
    // Opening would create the file, so without one nothing is touched until the first `save`.
    if (!QFile::exists(_path)) return;
    try {
        if (isBlank()) return;
        // Each page is read once in a run, so filling a large cache would only cost time.
        _database->run("PRAGMA cache_size = 32");
        // The two ranges leave a gap for the books. As long as the live tree has no books either,
        // `save` sees no difference there and keeps their rows.
        readRows("", BOOKS);
        readRows(beyond(BOOKS), beyond(""));
        _hasUnreadBooks = true;
    } catch (const DatabaseError &error) {
        // Drops what was read before the error, so that the game does not start from half a tree.
        _known = {};
        if (error.isPassing())
            abandon(error.what());
        else
            moveAside(error.what());
    }
}

void StoreFile::readBooks(StoreRoot &live)
{
    if (!std::exchange(_hasUnreadBooks, false)) return;
    try {
        readRows(BOOKS, beyond(BOOKS));
        live.bookData = _known.bookData;
    } catch (const DatabaseError &error) {
        // The pupils' records are safe in memory, and the next log-in fetches the books again.
        if (error.isPassing())
            qWarning("The stored books cannot be read (%s).", error.what());
        else
            moveAside(error.what());
        // With `_known` emptied, `save` writes all that memory holds, and the old book rows go.
        // This serves both cases: the file that stays and the fresh one.
        wipe();
        save(live);
    }
}

bool StoreFile::isBlank()
{
    QSqlQuery &tables = _database->run("SELECT name FROM sqlite_master");
    const bool hasTable = Database::next(tables);
    // The query stays cached in `_database`, so without this it would remain active on its first
    // row.
    tables.finish();
    return !hasTable;
}

void StoreFile::readRows(const QString &from, const QString &to)
{
    QSqlQuery &rows =
        _database->run("SELECT path, value FROM record WHERE path >= ? AND path < ? ORDER BY path", {from, to});
    // The order matters for queues: `placeRow` takes element 00000001 only when the list already
    // holds one element.
    while (Database::next(rows))
        if (!placeRow(_known, rows.value(0).toString(), rows.value(1).toByteArray())) throw DatabaseError::badContent();
    rows.finish();
}

void StoreFile::abandon(const char *reason)
{
    qWarning("The store %s cannot be used (%s); this run will not be saved.", qPrintable(_path), reason);
    // Without a database `save` returns before writing, and `isFailing` stays false.
    _database.reset();
}

void StoreFile::moveAside(const char *reason)
{
    QString aside;
    // Takes the first free number: if ".damaged-1" exists, the file becomes ".damaged-2".
    for (int number = 1; aside.isEmpty() || QFile::exists(aside); ++number)
        aside = _path + ".damaged-" + QString::number(number);

    // Before the connection closes, which would write the log into the file and delete it.
    if (!QDir().rename(_path, aside)) return abandon(reason);
    // The log can hold commits that the main file lacks, and SQLite looks for it by the file's
    // name, so it must move along. A companion that does not exist is simply not renamed.
    for (const char *companion : {"-wal", "-journal"})
        QDir().rename(_path + companion, aside + companion);
    _database.emplace(_path);
    _isPrepared = false;
    qWarning("The store is damaged (%s). It was moved to %s and a fresh one is begun.", reason, qPrintable(aside));
}

void StoreFile::wipe()
{
    _known = {};
    _hasUnreadBooks = false;
    // Every path begins with the empty text, so this drops all pending writes and leaves one
    // removal that covers the whole table.
    _unwritten.remove("");
}

void StoreFile::save(const StoreRoot &live)
{
    // This moves `_known` up to `live` even if the write then fails. From there on only
    // `_unwritten` knows what the file lacks, so it is emptied after the commit and not before.
    collectChanges(_known, live, _unwritten);
    if (_unwritten.isEmpty() || !_database) return;
    try {
        if (!_isPrepared) prepareForWriting();
        writeChanges();
        _unwritten = {};
        _isFailing = false;
    } catch (const DatabaseError &error) {
        // Ends the open transaction, or the next attempt could not begin one.
        _database->rollBack();
        if (error.isCorruption()) {
            // This file will never take the write, but memory holds every record for a new one.
            moveAside(error.what());
            wipe();
            // If the file could not be moved, `_database` is empty now and this call returns
            // early; otherwise it fills the new file.
            save(live);
        } else if (!std::exchange(_isFailing, true)) {
            // `_isFailing` stays set until a write succeeds, so a row of failures gives one
            // warning.
            qWarning("The store %s cannot be written (%s); the game will keep trying.", qPrintable(_path),
                     error.what());
        }
    }
}

void StoreFile::prepareForWriting()
{
    // SQLite creates a missing file but not its folder.
    QDir().mkpath(QFileInfo(_path).path());
    _database->run("PRAGMA journal_mode = WAL").finish();
    _database->run("PRAGMA synchronous = FULL");
    _database->run("CREATE TABLE IF NOT EXISTS record (path TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)");
    // Set last, so that a step that throws is tried again at the next `save`.
    _isPrepared = true;
}

void StoreFile::writeChanges()
{
    // Takes the write lock at once, so a busy file is met here and not halfway through the
    // changes.
    _database->run("BEGIN IMMEDIATE");
    // Removals go first, because a rewritten queue is both removed as a branch and written again
    // row by row; the other order would delete the new rows.
    for (const QString &branch : _unwritten.removed)
        _database->run("DELETE FROM record WHERE path >= ? AND path < ?", {branch, beyond(branch)});
    for (const auto &[path, value] : _unwritten.written)
        _database->run("INSERT INTO record VALUES (?, ?) ON CONFLICT (path) DO UPDATE SET value = excluded.value",
                       {path, value});
    _database->run("COMMIT");
}
