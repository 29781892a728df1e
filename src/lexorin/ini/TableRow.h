#pragma once

#include <QJsonValue>
#include <QStringList>

#include <optional>

/// One row of a book's table. Each cell is a text, a number or absent, as the table's file gave it.
/// The cells are packed into one block and the column names shared with the rest of the table, so a row is small,
/// and cheap to copy and to store.
class TableRow {
public:
    TableRow() = default;
    /// `TableRow{{"English", "cat"}, {"Unit", 1}}`
    TableRow(std::initializer_list<std::pair<QString, QJsonValue>> cells);
    /// Cells beyond the columns are dropped, columns beyond the cells left absent.
    TableRow(QStringList columns, const QList<QJsonValue> &cells);

    /// A string, a double, or undefined when absent.
    QJsonValue cell(QAnyStringView column) const;
    bool has(QAnyStringView column) const { return !find(column).isEmpty(); }
    /// The cell as it is shown: a number as its decimal text, an absent cell as the empty text.
    QString text(QAnyStringView column) const;
    /// A number cell, or a text cell that reads as a number.
    std::optional<double> number(QAnyStringView column) const;
    /// `number` without its fraction; 0 when there is none.
    int integer(QAnyStringView column) const;

    bool operator==(const TableRow &) const = default;

    /// A table's rows as one block for the store, and back; a damaged block gives nothing.
    static QByteArray pack(const QList<TableRow> &rows);
    static std::optional<QList<TableRow>> unpack(const QByteArray &block);

private:
    void append(const QJsonValue &cell);
    QByteArrayView find(QAnyStringView column) const;

    QStringList _columns;
    QByteArray _cells;
};
