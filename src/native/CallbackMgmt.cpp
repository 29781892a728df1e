/*
 * Keeps the reply callbacks in one map that is made on first use; `get` hands out a copy, so a
 * callback may add or remove entries while it runs.
 */
#include "native/CallbackMgmt.h"

#include <QMap>

namespace CallbackMgmt {
namespace {

struct Entry {
    Callback callback;
    bool markToDelete = true;
};

QMap<QString, Entry> &entries()
{
    static QMap<QString, Entry> byID;
    return byID;
}

} // namespace

void add(const QString &cbid, Callback cb, bool markToDelete)
{
    entries().insert(cbid, {std::move(cb), markToDelete});
}

void remove(const QString &cbid)
{
    // For an unknown id, `value` gives a default entry with `markToDelete` true, and the removal
    // then finds nothing.
    if (entries().value(cbid).markToDelete) entries().remove(cbid);
}

Callback get(const QString &cbid)
{
    return entries().value(cbid).callback;
}

QString printList()
{
    const QString rule = "\n----------\n";
    QString list;
    int number = 0;
    for (const QString &cbid : entries().keys())
        list += QString::number(++number) + "-->" + cbid + '\n';
    return rule + list + rule;
}

} // namespace CallbackMgmt
