#include "common/utils/ArrayUtil.h"

namespace ArrayUtil {
namespace {

bool holds(const QVariantList &list, const QVariant &value)
{
    return std::ranges::any_of(list, std::bind_front(Value::strictlyEqual, value));
}

} // namespace

QStringList toKeyAry(const QVariantMap &o)
{
    return o.keys();
}

QVariantList toValueAry(const QVariantMap &o)
{
    return o.values();
}

QVariantList pluck(const QVariantList &array, const QString &name)
{
    QVariantList values;
    for (const QVariant &record : array)
        values.append(record.toMap().value(name));
    return values;
}

bool checkSame(const QVariantList &aryA, const QVariantList &aryB)
{
    return std::ranges::equal(aryA, aryB, Value::strictlyEqual);
}

QVariantList getUnique(const QVariantList &ary)
{
    QVariantList unique;
    for (const QVariant &element : ary)
        if (!holds(unique, element)) unique.append(element);
    return unique;
}

void updateByRemove(QVariantList &source, const QVariantList &desireRemoveable)
{
    source.removeIf(std::bind_front(holds, desireRemoveable));
}

void updateByOneRemove(QVariantList &source, const QVariant &desireRemoveable)
{
    source.removeIf(std::bind_front(Value::strictlyEqual, desireRemoveable));
}

QVariantList removeSameElement(const QVariantList &ary, const QString &prop)
{
    QVariantList kept;
    for (const QVariant &element : ary) {
        const QVariantMap record = element.toMap();
        if (!Value::truth(element) || obtainIndex(kept, record, prop) >= 0) continue;
        kept.append(element);
        if (!record.contains(prop)) break;
    }
    return kept;
}

void subtractionContainer(QVariantList &targetContainer, const QVariantList &subContainer)
{
    // A copy, because the two may be one list.
    for (const QVariant &element : QVariantList(subContainer)) {
        const int index = obtainIndex(targetContainer, element, std::identity());
        if (index >= 0) targetContainer.removeAt(index);
    }
}

} // namespace ArrayUtil
