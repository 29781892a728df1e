#pragma once

#include "common/utils/RandomSource.h"
#include "common/utils/Value.h"

#include <algorithm>
#include <functional>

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

} // namespace ArrayUtil
