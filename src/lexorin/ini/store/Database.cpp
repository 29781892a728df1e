/*
 * Runs statements on one SQLite file through Qt and turns failures into `DatabaseError`, whose
 * code sorts them into passing and corrupt ones. The first `run` opens the file; each statement
 * text is then prepared once and kept for later calls.
 */
#include "lexorin/ini/store/Database.h"

#include <QVariant>

namespace {

enum SqliteCode { Busy = 5, Locked = 6, NoMemory = 7, IoError = 10, Corrupt = 11, Full = 13 };
constexpr int PRIMARY_CODE_MASK = 0xff;

} // namespace

// SQLite's extended codes keep the primary code in their low byte: 266, a failed read, gives 266 &
// 0xff = 10, `IoError`.
DatabaseError::DatabaseError(const QSqlError &error)
    : std::runtime_error(error.databaseText().toStdString()), _code(error.nativeErrorCode().toInt() & PRIMARY_CODE_MASK)
{}

DatabaseError DatabaseError::badContent()
{
    // Borrowing the `Corrupt` code makes `isCorruption` true, so a bad row is handled like a bad
    // file.
    return DatabaseError({{}, "a record is unreadable", QSqlError::StatementError, QString::number(Corrupt)});
}

bool DatabaseError::isPassing() const
{
    // Without a code, SQLite was never reached.
    return _code == 0 || _code == Busy || _code == Locked || _code == NoMemory || _code == IoError || _code == Full;
}

bool DatabaseError::isCorruption() const
{
    return _code == Corrupt;
}

Database::Database(const QString &path)
    : _connection(QSqlDatabase::addDatabase("QSQLITE", QString::number(quintptr(this))))
{
    _connection.setDatabaseName(path);
    // Long enough for a game that is just closing to let go.
    _connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=500");
}

Database::~Database()
{
    const QString name = _connection.connectionName();
    // Qt wants every query and handle of a connection gone before `removeDatabase`, and the name
    // must be read while the handle still has it.
    _statements.clear();
    _connection = {};
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery &Database::run(const QString &statement, std::initializer_list<QVariant> parameters)
{
    if (!_connection.isOpen()) {
        if (!_connection.open()) throw DatabaseError(_connection.lastError());
        // This also spares SQLite its shared-memory file, so a store can be read on a full disk.
        run("PRAGMA locking_mode = EXCLUSIVE").finish();
    }

    // A map's elements stay in place, so the returned reference survives later insertions. Running
    // the same text again reuses the query and ends its earlier result.
    const auto [entry, isNew] = _statements.try_emplace(statement, _connection);
    QSqlQuery &query = entry->second;
    if (isNew) {
        query.setForwardOnly(true);
        if (!query.prepare(statement)) {
            // The error is copied out first, because erasing destroys the query. An entry left
            // behind would pass for a prepared one at the next call.
            const DatabaseError error(query.lastError());
            _statements.erase(entry);
            throw error;
        }
    }
    for (int position = 0; const QVariant &parameter : parameters)
        query.bindValue(position++, parameter);
    if (!query.exec()) throw DatabaseError(query.lastError());
    return query;
}

bool Database::next(QSqlQuery &result)
{
    if (result.next()) return true;
    // `QSqlQuery::next` gives false both after the last row and on a failure; only the error tells
    // them apart.
    if (result.lastError().isValid()) throw DatabaseError(result.lastError());
    return false;
}
