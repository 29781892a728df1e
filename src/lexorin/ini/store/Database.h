#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <stdexcept>

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QSqlError &error);
    /// The database is sound, but what a row holds is not.
    static DatabaseError badContent();

    /// The file itself may be sound: another process holds it, or the disk or the memory gave out.
    bool isPassing() const;
    bool isCorruption() const;

private:
    int _code;
};

/// A connection to one SQLite file, which no other process can use meanwhile. Failures throw `DatabaseError`.
class Database {
public:
    explicit Database(const QString &path);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Runs a statement, which is compiled only the first time. The file is opened by the first one.
    QSqlQuery &run(const QString &statement, std::initializer_list<QVariant> parameters = {});
    /// Steps to the next row of a result; false after the last.
    static bool next(QSqlQuery &result);
    void rollBack() { _connection.rollback(); }

private:
    QSqlDatabase _connection;
    std::map<QString, QSqlQuery> _statements;
};
