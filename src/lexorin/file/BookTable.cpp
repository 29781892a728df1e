/*
 * Turns a table file into rows of the book under construction, choosing the list by table type.
 * Vocabulary fills the words, the level set the limits, and all other types share the questions,
 * where the added `Type` cell tells them apart.
 */
#include "lexorin/file/BookTable.h"

#include "common/utils/Value.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// Each row begins with the `added` cells, which a column of the same name overrides.
bool appendRows(QList<TableRow> &rows, const QJsonDocument &file,
                std::initializer_list<std::pair<QString, QString>> added)
{
    const QJsonValue header = file.isObject() ? file["header"] : QJsonValue();
    const QJsonValue dataset = file.isObject() ? file["dataset"] : QJsonValue();
    if (!header.isArray() || !dataset.isArray()) return false;

    QStringList columns;
    QList<QJsonValue> cells;
    for (const auto &[column, cell] : added) {
        columns.append(column);
        cells.append(cell);
    }
    for (const QJsonValue column : header.toArray())
        columns.append(Value::text(column.toVariant()));

    for (const QJsonValue row : dataset.toArray()) {
        // Rows before the bad one stay in the list, so after false the caller must discard the
        // book.
        if (!row.isArray()) return false;
        // Cuts the previous row's cells but keeps the added ones: a question row keeps two, `Book`
        // and `Type`.
        cells.resize(qsizetype(added.size()));
        for (const QJsonValue cell : row.toArray())
            cells.append(cell);
        rows.emplace_back(columns, cells);
    }
    return true;
}

} // namespace

bool addBookTable(BookData &book, const QString &bookSID, TableType type, const QJsonDocument &file)
{
    if (type == TableType::Vocabulary) return appendRows(book.words, file, {{"Book", bookSID}});
    if (type != TableType::LevelSet)
        return appendRows(book.questions, file, {{"Book", bookSID}, {"Type", nameOf(type)}});
    if (!appendRows(book.limit, file, {{"Book", bookSID}})) return false;
    // One row stands for one level, so 12 rows give 12 levels.
    book.levelSize = int(book.limit.size());
    return true;
}
