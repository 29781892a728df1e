#pragma once

#include <QMap>
#include <QStringList>

#include <stdexcept>

/// What has happened in a run, in order, and how often. With LEXORIN_TRACE set, each line is printed as it is written.
class Diary {
public:
    using Tally = QMap<QString, int>;

    /// Counts one `event` and writes its line. Nothing that differs between two runs of a seed may go in.
    void note(const QString &event, const QString &detail = {});

    const QStringList &lines() const { return _lines; }
    const Tally &tally() const { return _tally; }

private:
    QStringList _lines;
    Tally _tally;
};

/// Ends the run: the game has broken a promise.
[[noreturn]] inline void violation(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}
