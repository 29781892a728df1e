/*
 * Builds the school that the measured processes talk to, writes their settings files and runs them
 * as children of this program. The school lives in the parent, so the parent has to keep its event
 * loop turning for as long as a child runs.
 */
#include "bench/Testbed.h"

#include "bench/Samples.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QSettings>

namespace {

// The school and the settings files both take this key, so the two sides agree on it.
constexpr auto SIGNING_KEY = "Bench1Ky";
constexpr int ASKED_WORDS_PER_LEVEL = 25;
constexpr int LISTED_WORDS_PER_LEVEL = 250;

School makeSchool()
{
    School school("陽光分校", SIGNING_KEY);
    school.addPupil(Testbed::PUPIL);
    school.editRecord(Testbed::PUPIL.account).passedLevels[1] = Testbed::LEVELS;
    for (int id = 1; id <= Testbed::BOOK_COUNT; ++id)
        school.addBook(Testbed::book(id));
    return school;
}

} // namespace

TestBook Testbed::book(int id)
{
    TestBook book({.id = id,
                   .levels = LEVELS,
                   .wordsPerLevel = ASKED_WORDS_PER_LEVEL,
                   .questionsPerLevel = int(TestBook::QUESTION_TYPES.size()),
                   .types = TestBook::QUESTION_TYPES.join('#')});
    // Only the vocabulary table is swapped, giving 20 × 250 = 5,000 words. The questions still
    // come from the book with 25 words per level.
    if (id == 1)
        book.tables["Vocabulary"] =
            TestBook({.levels = LEVELS, .wordsPerLevel = LISTED_WORDS_PER_LEVEL}).tables["Vocabulary"];
    else // Pictures and recordings that nobody will open would only lengthen the installation.
        book.media = {{book.media.firstKey(), book.media.first()}};
    return book;
}

Testbed::Testbed() : _school(makeSchool(), _folder.filePath("records.json"), 0) {}

QString Testbed::config(const QString &storeName) const
{
    QSettings file(_folder.filePath(storeName + ".ini"), QSettings::IniFormat);
    file.setValue("restfulIP", _school.apiUrl().toString());
    file.setValue("signingKey", SIGNING_KEY);
    file.setValue("storageDir", storeName);
    file.setValue("windowSize", "540x960");
    // The settings reach the disk when `file` is destroyed on return, before the caller can hand
    // the path to a process.
    return file.fileName();
}

QByteArray Testbed::runPart(const QString &part, const QString &config)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {"--part", part, "--config", config});
    if (!process.waitForStarted()) throw BenchError(process.errorString());

    // `waitForFinished` would block this thread, and the school could not answer the child's
    // requests.
    QEventLoop serving;
    QObject::connect(&process, &QProcess::finished, &serving, &QEventLoop::quit);
    serving.exec();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != EXIT_SUCCESS)
        throw BenchError("the part \"" + part + "\" failed:\n" + process.readAllStandardError().trimmed());
    return process.readAllStandardOutput();
}
