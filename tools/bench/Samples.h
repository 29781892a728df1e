#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QString>

/// A measurement could not be taken.
class BenchError : public std::runtime_error {
public:
    explicit BenchError(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};

/// Real time since it was made.
class Stopwatch {
public:
    Stopwatch() { _timer.start(); }
    double ms() const { return double(_timer.nsecsElapsed()) / 1e6; }

private:
    QElapsedTimer _timer;
};

/// The least value that `share` of the values do not exceed.
double percentile(QList<double> values, double share);

/// Measurements by name. "screen_ms/Library" is one case of "screen_ms".
class Samples {
public:
    void add(const QString &name, double value) { _values[name].append(value); }

    QStringList names() const { return _values.keys(); }
    double median(const QString &name) const;
    /// The highest among the medians of a name and of its cases.
    double worst(const QString &name) const;

    /// How samples travel from one process to another: a `name value` line for each.
    QByteArray toLines() const;
    void addLines(const QByteArray &lines);

private:
    QMap<QString, QList<double>> _values;
};
