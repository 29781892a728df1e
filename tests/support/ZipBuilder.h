#pragma once

#include <QByteArray>
#include <QList>

struct ZipItem {
    /// Taken as it is, however hostile. A folder's ends in "/".
    QByteArray name;
    QByteArray content = {};
    bool isLink = false;
    bool isDeflated = false;
};

/// A zip of these entries, in this order. Unless deflated they are not compressed, so a test can find their bytes and
/// spoil them.
QByteArray makeZip(const QList<ZipItem> &items);
