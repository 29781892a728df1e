#pragma once

#include <QObject>
#include <QVariant>

/// Copies of values, and what the meta-object system can tell about them.
namespace ObjectUtil {

/// Records, lists and variants are values, so a copy shares nothing that a change could show through.
template <class T>
T clone(const T &obj)
{
    return obj;
}

/// The number of keys of a record or elements of a list; 0 for all else.
int getLen(const QVariant &data);
bool isEmpty(const QVariant &data);
bool checkIsPrimitive(const QVariant &value);
bool isRawObject(const QVariant &obj);
/// Whether the value is a list of one type of element, as opposed to a list of variants.
bool isVector(const QVariant &vectList);
bool isCouldForEach(const QVariant &obj);
/// Whether the value takes keys that its class does not declare, as records and `QObject`s do.
bool isDynamic(const QVariant &data);
/// Objects compare by identity and values by content; an absent value equals nothing.
bool isSameReference(const QVariant &a, const QVariant &b);

QVariantMap cloneByObject(const QVariantMap &source);
QVariantMap omit(QVariantMap obj, const QStringList &keys);
/// Gives `source` the values of `target` under the keys that both have.
void copy(QVariantMap &source, const QVariantMap &target);
/// Gives the writable properties of `source` the values of `target`, if both are of one class.
void copyComplex(QObject &source, const QObject &target);
void clear(QVariantMap &target);
/// Resets each writable property: an `int` to -1, a real to NaN, and all else to its type's empty value.
void clear(QObject &target);

/// Null for a value whose class has no meta-object.
const QMetaObject *getClassDefinition(const QVariant &d);
/// A class's package is its namespace.
QString getCompleteClassName(const QMetaObject &cls, bool singleDot = true);
QString getClassName(const QMetaObject &cls, bool removePackage = true);
QString getPackageName(const QMetaObject &cls);

bool checkIsInheritance(const QMetaObject *parent, const QMetaObject *child);
/// Whether the value is an instance of one of the classes.
bool assertTypeIsMatch(const QVariant &obj, const QList<const QMetaObject *> &typeAry);

/// The names of a class's signals, slots and invokable methods.
QStringList getFunctionCollection(const QMetaObject &cls, bool includeInherit = false);
bool methodExists(const QMetaObject &cls, const QString &name);
/// The names of the constants in the enumerations that a class declares.
QStringList getStaticMemberName(const QMetaObject &cls);

template <class Class, class Interface>
constexpr bool checkIsImplementsInterface()
{
    return std::is_base_of_v<Interface, Class>;
}

/// Makes a class known by its name, so that a variant read back from a data stream is of that class again.
template <class Class>
bool registerClassDefinition()
{
    return qRegisterMetaType<Class>() != QMetaType::UnknownType;
}

} // namespace ObjectUtil
