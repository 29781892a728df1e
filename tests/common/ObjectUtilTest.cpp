/*
 * Checks helpers that inspect and copy values through Qt's type information. `Pupil` supplies
 * properties, an enum and an invokable method for them to discover, and sits in nested namespaces
 * so that package names can be tested. The last test clones a nested structure holding such
 * objects.
 */
#include "common/utils/ObjectUtil.h"
#include "common/utils/DictionaryUtil.h"
#include "support/Printers.h"

#include <cmath>

using namespace ObjectUtil;
using testing::ElementsAre;

namespace School::Desk {

// Being a Q_OBJECT class in a .cpp file, it needs the .moc include at the end. Its `clone` returns
// a text, which makes a copied pupil easy to tell from the original.
class Pupil : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(double rate MEMBER rate)
public:
    enum Mood { Keen, Tired };
    Q_ENUM(Mood)

    Q_INVOKABLE QString clone() const { return "twin of " + name; }

    QString name;
    int level = 0;
    double rate = 0;
};

} // namespace School::Desk

using School::Desk::Pupil;

TEST(ObjectUtil, TellsContainersFromPlainValues)
{
    struct Case {
        QVariant value;
        int length;
        bool forEach, vector;
    };
    // A map has a length but cannot be walked as a list, and a QVariantList counts as no vector
    // because its elements have no common type.
    const Case cases[] = {
        {{}, 0, false, false},
        {"abc", 0, false, false},
        {QByteArray("abc"), 0, false, false},
        {QVariantMap{{"a", 1}}, 1, false, false},
        {QVariantList{1, 2}, 2, true, false},
        {QVariant::fromValue(QList{1, 2, 3}), 3, true, true},
    };
    for (const auto &[value, length, forEach, vector] : cases)
        EXPECT_EQ(std::tuple(getLen(value), isCouldForEach(value), isVector(value)),
                  std::tuple(length, forEach, vector));
}

TEST(ObjectUtil, CopiesOnlyWhatBothSidesHave)
{
    QVariantMap record{{"a", 1}, {"b", 2}};
    // Key "a" stays as it is, "b" is overwritten and "c" is not added.
    copy(record, {{"b", 20}, {"c", 30}});
    EXPECT_EQ(record, (QVariantMap{{"a", 1}, {"b", 20}}));

    Pupil amy, twin;
    amy.name = "Amy";
    amy.level = 4;
    copyComplex(twin, amy);
    // A plain QObject shares just its object name with a pupil, so the values copied before must
    // survive.
    copyComplex(twin, QObject());
    // Cleared after copying, to show that the twin is independent; numbers are reset to -1 or NaN,
    // not to 0.
    clear(amy);
    EXPECT_EQ(std::tuple(twin.name, twin.level), std::tuple(QString("Amy"), 4));
    EXPECT_EQ(std::tuple(amy.name, amy.level, std::isnan(amy.rate)), std::tuple(QString(), -1, true));
}

TEST(ObjectUtil, DescribesTheClassAnObjectReallyHas)
{
    Pupil amy;
    // The variant's declared type hides the real class, which has to be asked of the object
    // itself.
    const QVariant asObject = QVariant::fromValue<QObject *>(&amy);
    const QMetaObject &cls = *getClassDefinition(asObject);
    EXPECT_THAT((QStringList{getClassName(cls), getPackageName(cls), getCompleteClassName(cls),
                             getPackageName(QObject::staticMetaObject)}),
                ElementsAre("Pupil", "School.Desk", "School.Desk.Pupil", ""));
    // Inherited methods are left out of this list, though `methodExists` finds them.
    EXPECT_THAT(getFunctionCollection(cls), ElementsAre("clone"));
    EXPECT_THAT(getStaticMemberName(cls), ElementsAre("Keen", "Tired"));
    EXPECT_TRUE(methodExists(cls, "deleteLater"));
    // A null entry among the classes is passed over, and a base class counts as a match.
    EXPECT_TRUE(assertTypeIsMatch(asObject, {nullptr, &QObject::staticMetaObject}));
    // A null pointer matches nothing, not even its own declared class.
    EXPECT_FALSE(assertTypeIsMatch(QVariant::fromValue<Pupil *>(nullptr), {&cls}));
    EXPECT_FALSE(checkIsInheritance(&cls, &QObject::staticMetaObject));
}

TEST(DictionaryUtil, CloneAsksNestedObjectsToCopyThemselves)
{
    Pupil amy;
    amy.name = "Amy";
    // Has no `clone` method, so the copy keeps the same pointer.
    QObject plain;
    const auto nest = [&](const QVariant &pupil) {
        return QVariantMap{{"row", QVariantList{pupil, QVariant::fromValue(&plain), 3}}};
    };
    EXPECT_EQ(DictionaryUtil::clone(nest(QVariant::fromValue(&amy))).toMap(), nest("twin of Amy"));
}

#include "ObjectUtilTest.moc"
