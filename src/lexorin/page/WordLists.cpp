/*
 * Picks words out of a book, either by how far the pupil has come or by a list of ids, and returns
 * copies.
 */
#include "lexorin/page/WordLists.h"

#include <QHash>

QList<VocabularyWord> WordLists::learned(const BookData &book, const LearnData &progress)
{
    // With `pass` 3, a score stored under index 3 means that the fourth level counts too, so
    // `level` is 4 and its unit is read from `limit[3]`. The minimum keeps this inside the book.
    const bool triedNextLevel = progress.bestscore.contains(progress.pass);
    const qsizetype level = std::min(qsizetype(progress.pass) + triedNextLevel, book.limit.size());
    const int lastUnit = level > 0 ? book.limit[level - 1].integer("Unit") : 0;

    QList<VocabularyWord> words;
    for (const VocabularyWord &word : book.words) {
        if (const auto unit = word.number("Unit"); unit && *unit <= lastUnit) words.append(word);
    }
    return words;
}

QList<VocabularyWord> WordLists::withIDs(const BookData &book, const QStringList &ids)
{
    QHash<QString, const VocabularyWord *> byID;
    byID.reserve(book.words.size());
    // Walks backwards because a later insert replaces an earlier one, which leaves the book's
    // first word for each id.
    for (auto word = book.words.crbegin(); word != book.words.crend(); ++word)
        byID.insert(word->text("VocabularyNo"), &*word);

    QList<VocabularyWord> words;
    for (const QString &id : ids) {
        if (const VocabularyWord *word = byID.value(id)) words.append(*word);
    }
    return words;
}
