/*
 * Keeps measured values by name and reduces them to medians or the worst case. Having nothing to
 * reduce, as with an unknown name, throws a `BenchError`.
 */
#include "bench/Samples.h"

#include <cmath>

double percentile(QList<double> values, double share)
{
    if (values.isEmpty()) throw BenchError("nothing was measured");
    std::ranges::sort(values);
    // The nearest rank, with no interpolation: half of 9 values is 4.5, rounded up to the fifth.
    // `share` must be above 0 and at most 1.
    return values[qsizetype(std::ceil(share * double(values.size()))) - 1];
}

double Samples::median(const QString &name) const
{
    return percentile(_values[name], 0.5);
}

double Samples::worst(const QString &name) const
{
    QList<double> medians;
    for (const QString &each : names()) {
        if (each.section('/', 0, 0) == name) medians << median(each);
    }
    return percentile(medians, 1);
}

QByteArray Samples::toLines() const
{
    QByteArray lines;
    for (const auto &[name, values] : _values.asKeyValueRange()) {
        for (const double value : values)
            lines += name.toUtf8() + ' ' + QByteArray::number(value) + '\n';
    }
    return lines;
}

void Samples::addLines(const QByteArray &lines)
{
    for (const QString &line : QString(lines).split('\n', Qt::SkipEmptyParts))
        add(line.section(' ', 0, 0), line.section(' ', 1).toDouble());
}
