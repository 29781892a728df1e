#pragma once

#include <QByteArray>
#include <QList>

struct ZipItem {
    /// Taken as it is, however hostile. A folder's ends in "/".
    QByteArray name;
    QByteArray content = {};
    bool isLink = false;
};

/// A zip of these entries, in this order. They are not compressed, so a test can find their bytes and spoil them.
QByteArray makeZip(const QList<ZipItem> &items);
