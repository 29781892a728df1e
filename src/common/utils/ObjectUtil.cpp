#include "common/utils/ObjectUtil.h"

#include "common/utils/Value.h"

#include <QMetaProperty>

namespace ObjectUtil {
namespace {

/// Leaves out `objectName`, which identifies an object rather than describes it.
QList<QMetaProperty> writableProperties(const QObject &object)
{
    const QMetaObject &cls = *object.metaObject();
    QList<QMetaProperty> properties;
    for (int i = QObject::staticMetaObject.propertyCount(); i < cls.propertyCount(); ++i)
        if (cls.property(i).isWritable()) properties.append(cls.property(i));
    return properties;
}

QVariant clearedValue(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int: return -1;
    case QMetaType::Float:
    case QMetaType::Double: return qQNaN();
    default: return QVariant(type);
    }
}

} // namespace

int getLen(const QVariant &data)
{
    if (isRawObject(data)) return static_cast<int>(data.toMap().size());
    return isCouldForEach(data) ? static_cast<int>(data.value<QVariantList>().size()) : 0;
}

bool isEmpty(const QVariant &data)
{
    return getLen(data) == 0;
}

bool checkIsPrimitive(const QVariant &value)
{
    return Value::isPrimitive(value);
}

bool isRawObject(const QVariant &obj)
{
    return Value::kind(obj) == Value::Kind::Record;
}

bool isVector(const QVariant &vectList)
{
    return isCouldForEach(vectList) && vectList.typeId() != QMetaType::QVariantList;
}

bool isCouldForEach(const QVariant &obj)
{
    // Qt would also walk the characters of a text and the bytes of a buffer.
    return obj.canConvert<QVariantList>() && !checkIsPrimitive(obj) && obj.typeId() != QMetaType::QByteArray;
}

bool isDynamic(const QVariant &data)
{
    return isRawObject(data) || data.value<QObject *>();
}

bool isSameReference(const QVariant &a, const QVariant &b)
{
    return !a.isNull() && Value::strictlyEqual(a, b);
}

QVariantMap cloneByObject(const QVariantMap &source)
{
    return source;
}

QVariantMap omit(QVariantMap obj, const QStringList &keys)
{
    for (const QString &key : keys)
        obj.remove(key);
    return obj;
}

void copy(QVariantMap &source, const QVariantMap &target)
{
    for (const auto &[key, value] : target.asKeyValueRange())
        if (source.contains(key)) source[key] = value;
}

void copyComplex(QObject &source, const QObject &target)
{
    if (source.metaObject() != target.metaObject()) return;
    for (const QMetaProperty &property : writableProperties(source))
        property.write(&source, property.read(&target));
}

void clear(QVariantMap &target)
{
    target.clear();
}

void clear(QObject &target)
{
    for (const QMetaProperty &property : writableProperties(target))
        property.write(&target, clearedValue(property.metaType()));
}

const QMetaObject *getClassDefinition(const QVariant &d)
{
    const QObject *object = d.value<QObject *>();
    return object ? object->metaObject() : d.metaType().metaObject();
}

QString getCompleteClassName(const QMetaObject &cls, bool singleDot)
{
    return QString(cls.className()).replace("::", singleDot ? "." : "::");
}

QString getClassName(const QMetaObject &cls, bool removePackage)
{
    const QString name = cls.className();
    return removePackage ? name.section("::", -1) : name;
}

QString getPackageName(const QMetaObject &cls)
{
    const QString name = getCompleteClassName(cls);
    return name.contains('.') ? name.section('.', 0, -2) : QString();
}

bool checkIsInheritance(const QMetaObject *parent, const QMetaObject *child)
{
    return parent && child && child->inherits(parent);
}

bool assertTypeIsMatch(const QVariant &obj, const QList<const QMetaObject *> &typeAry)
{
    const auto isInstance = [&](const QMetaObject *type) { return checkIsInheritance(type, getClassDefinition(obj)); };
    return Value::truth(obj) && std::ranges::any_of(typeAry, isInstance);
}

QStringList getFunctionCollection(const QMetaObject &cls, bool includeInherit)
{
    QStringList names;
    for (int i = includeInherit ? 0 : cls.methodOffset(); i < cls.methodCount(); ++i)
        names.append(cls.method(i).name());
    names.removeDuplicates();
    return names;
}

bool methodExists(const QMetaObject &cls, const QString &name)
{
    return getFunctionCollection(cls, true).contains(name);
}

QStringList getStaticMemberName(const QMetaObject &cls)
{
    QStringList names;
    for (int i = cls.enumeratorOffset(); i < cls.enumeratorCount(); ++i)
        for (int key = 0; key < cls.enumerator(i).keyCount(); ++key)
            names.append(cls.enumerator(i).key(key));
    return names;
}

} // namespace ObjectUtil
