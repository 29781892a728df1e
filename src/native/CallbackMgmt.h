#pragma once

#include <QJsonObject>

#include <functional>

/// The callbacks that wait for replies from the native side, by callback id. All bridges share them.
namespace CallbackMgmt {

using Callback = std::function<void(const QJsonObject &reply)>;

/// Replaces any earlier entry of the id. Without `markToDelete` the entry stays for every reply to come.
void add(const QString &cbid, Callback cb, bool markToDelete = true);
/// Drops the entry, if it was added with `markToDelete`.
void remove(const QString &cbid);
/// Empty when nothing is registered under the id.
Callback get(const QString &cbid);
/// A numbered listing of the registered ids.
QString printList();

} // namespace CallbackMgmt
