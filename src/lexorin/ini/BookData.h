#pragma once

#include "lexorin/ini/TableRow.h"

/// Columns: Book, VocabularyNo, English, Chinese, Unit, Sound, Picture.
using VocabularyWord = TableRow;
/// Columns: Book, Stage, Unit, ChineseType, MixOtherUnits, MixQuest, Random, Time, Question, Type.
using LevelSet = TableRow;
/// Columns: Book, Type, VocabularyNo, Unit, Picture, Sound, Quest, Choice1 to Choice4, Answer.
using Question = TableRow;

/// The imported content of one book, shared by every account of the device. Copies share their rows.
struct BookData {
    QList<VocabularyWord> words;
    /// Element i holds the settings of level i + 1.
    QList<LevelSet> limit;
    /// The nine question tables, one after the other in `TableType` order.
    QList<Question> questions;
    /// The server's version tag of the table pack that the rows came from.
    QString jsoncrc32;
    int levelSize = 18;

    bool operator==(const BookData &) const = default;
};
