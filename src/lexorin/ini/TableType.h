#pragma once

#include <QString>

#include <optional>

/// The tables of a book, in import order.
enum class TableType {
    Vocabulary,
    LevelSet,
    SoundToWord,
    PictureToWord,
    EnglishToChinese,
    FillInTheBlanks,
    SoundToPicture,
    Unscramble,
    Grouping,
    ListenAndChoose,
    GroupingByPic,
};

/// The kinds of question. Each has the table of the same name.
enum class QuestionType {
    SoundToWord,
    PictureToWord,
    EnglishToChinese,
    FillInTheBlanks,
    SoundToPicture,
    Unscramble,
    Grouping,
    ListenAndChoose,
    GroupingByPic,
};

inline constexpr int TABLE_TYPE_COUNT = int(TableType::GroupingByPic) + 1;
inline constexpr int QUESTION_TYPE_COUNT = int(QuestionType::GroupingByPic) + 1;

/// The name of the table's file, without its extension.
QString nameOf(TableType type);
/// The word in the `Type` column of a question and of a level's settings.
QString nameOf(QuestionType type);
std::optional<QuestionType> questionTypeNamed(QStringView name);
