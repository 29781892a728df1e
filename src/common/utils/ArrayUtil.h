#pragma once

#include "common/utils/RandomSource.h"
#include "common/utils/Value.h"

#include <algorithm>
#include <functional>
#include <optional>

/// Searching and shuffling lists: any Qt or standard sequence with random access.
namespace ArrayUtil {

/// Containers are values, so a copy shares nothing that a change could show through.
template <class List>
List deepClone(const List &source)
{
    return source;
}

/// The index of the first element whose `prop` (a member or a function) loosely equals `value`, or -1.
template <class List, std::invocable<typename List::const_reference> Prop>
int obtainIndex(const List &ary, const QVariant &value, Prop prop)
{
    const auto found = std::find_if(ary.begin(), ary.end(), [&](const auto &element) {
        return Value::looselyEqual(std::invoke(prop, element), value);
    });
    return found == ary.end() ? -1 : static_cast<int>(found - ary.begin());
}

/// The same over dynamic records, with the wanted value taken from the probe record `data`.
inline int obtainIndex(const QVariantList &ary, const QVariantMap &data, const QString &prop)
{
    return obtainIndex(ary, data.value(prop), [&](const QVariant &record) { return record.toMap().value(prop); });
}

/// Exchanges each element in turn with one from anywhere in the list. That favours some orders, and the odds of
/// the question sets rest on it; `randomArr` is the even shuffle.
template <class List>
void shuffleQueue(List &ar, RandomSource &random)
{
    const qsizetype size = std::ssize(ar);
    for (qsizetype i = 0; i < size; ++i)
        std::iter_swap(ar.begin() + i, ar.begin() + static_cast<qsizetype>(random.next() * size));
}

/// A copy in which every order is equally likely (Fisher-Yates).
template <class List>
[[nodiscard]] List randomArr(List arr, RandomSource &random)
{
    for (qsizetype left = std::ssize(arr); left > 0; --left)
        std::iter_swap(arr.begin() + (left - 1), arr.begin() + static_cast<qsizetype>(random.next() * left));
    return arr;
}

template <class List>
bool isEmpty(const List &ar)
{
    return ar.empty();
}

/// The elements as a list of one type; nothing for an empty list.
template <class T>
std::optional<QList<T>> toVector(const QVariantList &ary)
{
    if (ary.isEmpty()) return std::nullopt;
    QList<T> typed;
    for (const QVariant &element : ary)
        typed.append(element.value<T>());
    return typed;
}

QStringList toKeyAry(const QVariantMap &o);
QVariantList toValueAry(const QVariantMap &o);
/// Each record's value under `name`.
QVariantList pluck(const QVariantList &array, const QString &name);

// These compare strictly.
bool checkSame(const QVariantList &aryA, const QVariantList &aryB);
QVariantList getUnique(const QVariantList &ary);
void updateByRemove(QVariantList &source, const QVariantList &desireRemoveable);
void updateByOneRemove(QVariantList &source, const QVariant &desireRemoveable);

/// The first record for each value under `prop`, compared loosely. A record without that key is the last one kept.
QVariantList removeSameElement(const QVariantList &ary, const QString &prop);
/// Removes one loosely equal element for each element of `subContainer`.
void subtractionContainer(QVariantList &targetContainer, const QVariantList &subContainer);

} // namespace ArrayUtil
