#pragma once

#include <QHash>
#include <QJsonValue>
#include <QStringList>

#include <memory>
#include <optional>

/// One row of a book's table. Each cell is a text, a number or absent, as the table's file gave it.
/// It is a view of packed cells that it keeps alive, so it is cheap to copy and a stored book needs no parsing.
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

    bool operator==(const TableRow &other) const { return _cells == other._cells && columns() == other.columns(); }

    /// A table's rows as one block for the store, and back; a damaged block gives nothing.
    static QByteArray pack(const QList<TableRow> &rows);
    static std::optional<QList<TableRow>> unpack(const QByteArray &block);

private:
    struct Table {
        /// The rows of a stored block share their table, which keeps where each column stands. A row made on its
        /// own compares the names instead, which costs less than keeping their places.
        Table(QStringList columns, QByteArray bytes, bool isShared);

        /// Where the column stands, `TWINS` for a name that more than one column has, or `ABSENT`.
        qsizetype placeOf(QAnyStringView column) const;

        QStringList columns;
        QByteArray bytes;
        /// By the names in UTF-8; empty in a table of one row.
        QHash<QByteArray, qsizetype> places;
    };
    static constexpr qsizetype TWINS = -1;
    static constexpr qsizetype ABSENT = -2;

    const QStringList &columns() const;
    QByteArrayView find(QAnyStringView column) const;
    QByteArrayView scan(QAnyStringView column) const;

    std::shared_ptr<const Table> _table;
    QByteArrayView _cells;
};
Q_DECLARE_TYPEINFO(TableRow, Q_RELOCATABLE_TYPE);
