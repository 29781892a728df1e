#pragma once

#include "school/rules/School.h"

/// How large a made-up book is. Every word has one question of each type: 20 levels of 25 words make 4,500.
struct TestBookShape {
    int id = 1;
    int levels = 3;
    /// At least four, for the choices to differ.
    int wordsPerLevel = 4;
    int questionsPerLevel = 4;
    int secondsPerQuestion = 10;
    /// The question types that every level asks, joined by "#".
    QString types = "PictureToWord";
};

/// A made-up book, for `School::addBook`. Level n practises unit n and shuffles no choices; the first is the right one.
/// Word 2 of unit 1 is "word1x2", with the id "W1x2", the Chinese "字1x2" and the files "word1x2.png" and
/// "word1x2.mp3".
class TestBook {
public:
    struct Table {
        QStringList header;
        QList<QJsonArray> rows;
    };

    static const QStringList QUESTION_TYPES;

    explicit TestBook(const TestBookShape &shape = {});

    TestBook &setCell(const QString &table, int row, const QString &column, const QJsonValue &value);

    /// The table's file.
    QByteArray json(const QString &table) const;
    QByteArray tablePack() const;
    QByteArray mediaPack() const;
    operator SchoolBook() const { return {id, tablePack(), mediaPack()}; }

    int id;
    /// By name, such as "LevelSet".
    QMap<QString, Table> tables;
    /// Bytes that stand in for a table's file, to corrupt it.
    QMap<QString, QByteArray> rawTables;
    /// By path, such as "U1/mp3/word1x2.mp3". All words share one real picture and one real recording.
    QMap<QString, QByteArray> media;

private:
    void addWord(int unit, int word, int unitSize);
};
