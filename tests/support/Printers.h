#pragma once

// GoogleTest, and readable failure messages for the Qt types that tests compare.

#include <QString>

#include <gmock/gmock.h>

#include <ostream>

inline std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    PrintTo(QString::fromUtf8(bytes), out);
}
