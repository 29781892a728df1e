#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// An uncompressed zip of these names and contents, in this order. Names go in unchecked, hostile ones too;
/// one that ends in "/" is a folder.
QByteArray zipBytes(const QList<std::pair<QString, QByteArray>> &entries);
