/*
 * Generates a book in memory: a vocabulary, a table of levels and a table for each question type,
 * with media files whose names derive from the same unit and place as the words. Headers are set
 * before rows are added, because rows are filled by position and `setCell` looks its column up in
 * the header. The packs are built afresh at each call, so they carry the edits made until then.
 */
#include "support/TestBook.h"

#include "support/ZipBytes.h"

#include <QFile>
#include <QJsonDocument>

namespace {

QByteArray bakedFile(const char *name)
{
    QFile file(QString(LEXORIN_TEST_MEDIA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("%s has not been baked", name);
    return file.readAll();
}

/// What a choice shows, with %1 for its word's place in the book.
QString choicePattern(const QString &type)
{
    // For the place 2x3 this leads to "word2x3.png", "字2x3" or "word2x3"; the first must equal the
    // picture's file name in `addWord`.
    if (type == "SoundToPicture" || type == "GroupingByPic") return "word%1.png";
    return type == "EnglishToChinese" ? "字%1" : "word%1";
}

} // namespace

const QStringList TestBook::QUESTION_TYPES{"SoundToWord",     "PictureToWord",   "EnglishToChinese",
                                           "FillInTheBlanks", "SoundToPicture",  "Unscramble",
                                           "Grouping",        "ListenAndChoose", "GroupingByPic"};

TestBook::TestBook(const TestBookShape &shape) : id(shape.id)
{
    tables["Vocabulary"].header = {"VocabularyNo", "English", "Chinese", "Unit", "Sound", "Picture"};
    tables["LevelSet"].header = {"Stage",  "Unit", "ChineseType", "MixOtherUnits", "MixQuest",
                                 "Random", "Time", "Question",    "Type"};
    // All question types share one layout, which lets `addWord` write rows of the same shape to
    // each table.
    for (const QString &type : QUESTION_TYPES)
        tables[type].header = {"VocabularyNo", "Unit",    "Picture", "Sound",   "Quest",
                               "Choice1",      "Choice2", "Choice3", "Choice4", "Answer"};

    for (int unit = 1; unit <= shape.levels; ++unit) {
        // Cells follow the header's order. The unit goes in twice: as text under "Stage" and as a
        // number under "Unit".
        tables["LevelSet"].rows << QJsonArray{
            QString::number(unit),   unit,       "單字練習", "NO", 0, "NO", shape.secondsPerQuestion,
            shape.questionsPerLevel, shape.types};
        for (int word = 0; word < shape.wordsPerLevel; ++word)
            addWord(unit, word, shape.wordsPerLevel);
    }
}

void TestBook::addWord(int unit, int word, int unitSize)
{
    // Read once; the entries for all words then share these bytes, as copies of a QByteArray do
    // until one is changed.
    static const QByteArray pictureBytes = bakedFile("word.png");
    static const QByteArray soundBytes = bakedFile("word.mp3");

    // Places count from 1 and wrap within the unit: in unit 2 with 5 words, word 4 gives "2x5" for
    // 0 and "2x1" for 1. In a unit of fewer than four words, the four choices repeat.
    const auto place = [&](int further) { return QString("%1x%2").arg(unit).arg((word + further) % unitSize + 1); };
    const QString number = "W" + place(0);
    const QString english = "word" + place(0);
    const QString picture = english + ".png";
    const QString sound = english + ".mp3";

    tables["Vocabulary"].rows << QJsonArray{number, english, "字" + place(0), unit, sound, picture};
    media[QString("U%1/png/%2").arg(unit).arg(picture)] = pictureBytes;
    media[QString("U%1/mp3/%2").arg(unit).arg(sound)] = soundBytes;
    for (const QString &type : QUESTION_TYPES) {
        const auto choice = [&](int further) { return choicePattern(type).arg(place(further)); };
        // The right choice is in "Choice1" in every row, and "Answer" holds its text, not its
        // slot.
        tables[type].rows << QJsonArray{number,    unit,      picture,   sound,     english,
                                        choice(0), choice(1), choice(2), choice(3), choice(0)};
    }
}

TestBook &TestBook::setCell(const QString &table, int row, const QString &column, const QJsonValue &value)
{
    // An unknown table is created empty here, so it has no such column and fails the check below.
    Table &edited = tables[table];
    const qsizetype index = edited.header.indexOf(column);
    if (index < 0 || row >= edited.rows.size()) qFatal("%s has no such cell", qPrintable(table));
    edited.rows[row][index] = value;
    return *this;
}

QByteArray TestBook::json(const QString &table) const
{
    // A raw table stands in for the generated one as a whole, so edits to that table's cells do
    // not show.
    if (rawTables.contains(table)) return rawTables[table];
    const auto [header, rows] = tables[table];
    QJsonArray dataset;
    for (const QJsonArray &row : rows)
        dataset.append(row);
    return QJsonDocument(QJsonObject{{"header", QJsonArray::fromStringList(header)}, {"dataset", dataset}})
        .toJson(QJsonDocument::Compact);
}

QByteArray TestBook::tablePack() const
{
    QList<std::pair<QString, QByteArray>> files;
    // The names come from `tables` alone: a raw table is packed only if its name is there too.
    for (const QString &table : tables.keys())
        files.append({table + ".json", json(table)});
    return zipBytes(files);
}

QByteArray TestBook::mediaPack() const
{
    // The keys already hold the folders, such as "U1/png/word1x1.png".
    return zipBytes({media.keyValueBegin(), media.keyValueEnd()});
}
