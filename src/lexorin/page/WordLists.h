#pragma once

#include "lexorin/ini/AccountSO.h"
#include "lexorin/ini/BookData.h"

/// Which words the library's lists hold.
namespace WordLists {

/// The words of every unit up to that of the furthest level finished, in the book's order.
QList<VocabularyWord> learned(const BookData &book, const LearnData &progress);

/// The book's first word for each `VocabularyNo`, in the order given. Ids that the book lacks are passed over.
QList<VocabularyWord> withIDs(const BookData &book, const QStringList &ids);

} // namespace WordLists
