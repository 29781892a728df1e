/*
 * Builds a `School` from an INI file and a folder of packs. `load` takes the school's own settings
 * first, then adds a pupil for each INI group and a book for each tables pack, reading the packs
 * whole into memory. A missing key, password or pack throws, so the caller gets a complete school
 * or none.
 */
#include "school/server/SchoolFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>

namespace {

Pupil readPupil(const QSettings &settings, const QString &account)
{
    const auto value = [&](const char *key) { return settings.value(account + '/' + key); };
    Pupil pupil{.account = account,
                .password = value("password").toString(),
                .chineseName = value("chineseName").toString(),
                .englishName = value("englishName").toString(),
                .disabled = value("disabled").toBool()};
    if (pupil.password.isEmpty()) throw SetupError(account + " has no password in " + settings.fileName());

    // Without a `books` key the optional stays unset, which is kept apart from a list; "books=1,
    // 2" gives the ids 1 and 2.
    if (value("books").isValid()) {
        pupil.books.emplace();
        for (const QString &id : value("books").toStringList())
            pupil.books->append(id.toInt());
    }
    return pupil;
}

QList<SchoolBook> readBooks(const QDir &folder)
{
    const QRegularExpression tablePackName(R"(^Book(\d+)-tables\.zip$)");
    QList<SchoolBook> books;
    // The tables pack decides that a book exists. "Book07-tables.zip" gives id 7 and calls for
    // "Book07-media.zip", built from the captured text so that the zero survives; if that file
    // cannot be read, `read` throws.
    for (const QString &name : folder.entryList(QDir::Files).filter(tablePackName)) {
        const QString id = tablePackName.match(name).captured(1);
        books.append({id.toInt(), SchoolFiles::read(folder.filePath(name)),
                      SchoolFiles::read(folder.filePath("Book" + id + "-media.zip"))});
    }
    if (books.isEmpty()) throw SetupError("no books in " + folder.path());
    return books;
}

} // namespace

QByteArray SchoolFiles::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw SetupError("cannot read " + path + ": " + file.errorString());
    return file.readAll();
}

School SchoolFiles::load(const QString &settingsFile, const QString &booksFolder)
{
    // `QSettings` treats an absent file as empty settings, so this check makes the error name the
    // real cause.
    if (!QFileInfo(settingsFile).isReadable()) throw SetupError("cannot read " + settingsFile);
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QString signingKey = settings.value("signingKey").toString();
    if (signingKey.isEmpty()) throw SetupError("no signingKey in " + settingsFile);

    School school(settings.value("schoolName").toString(), signingKey);
    school.setTokenLength(settings.value("tokenLength").toLongLong());
    for (const QString &account : settings.childGroups())
        school.addPupil(readPupil(settings, account));
    for (const SchoolBook &book : readBooks(booksFolder))
        school.addBook(book);
    return school;
}
