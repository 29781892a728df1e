#include "common/utils/DictionaryUtil.h"

#include <QMetaMethod>
#include <QVariant>

namespace DictionaryUtil {
namespace {

template <class Container>
QVariant cloneEach(Container container)
{
    for (QVariant &value : container)
        value = clone(value);
    return container;
}

QVariant cloneObject(const QVariant &source)
{
    auto *object = source.value<QObject *>();
    const int index = object ? object->metaObject()->indexOfMethod("clone()") : -1;
    if (index < 0) return source;

    const QMetaMethod method = object->metaObject()->method(index);
    QVariant result(method.returnMetaType());
    method.invoke(object, QGenericReturnArgument(method.typeName(), result.data()));
    return result;
}

} // namespace

QVariant clone(const QVariant &source)
{
    switch (source.typeId()) {
    case QMetaType::QVariantList: return cloneEach(source.toList());
    case QMetaType::QVariantMap: return cloneEach(source.toMap());
    case QMetaType::QVariantHash: return cloneEach(source.toHash());
    default: return cloneObject(source);
    }
}

} // namespace DictionaryUtil
