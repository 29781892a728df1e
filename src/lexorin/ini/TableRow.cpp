/*
 * Packs table rows into byte blocks and reads single cells straight out of them. A row is a view
 * into the bytes of its `Table`, which it shares ownership of so that the view stays good. The
 * readers all go through `find`, which counts cells up to the column's kept place in an unpacked
 * block, and falls back to `scan` for a row made on its own or for a doubled name. `pack` and
 * `unpack` turn whole lists of rows into the stored form and back.
 */
#include "lexorin/ini/TableRow.h"

#include "common/utils/Value.h"

#include <algorithm>
#include <cmath>

namespace {

// A cell is a letter for its kind and its text in UTF-8, or nothing when absent.
constexpr char TEXT = 't';
constexpr char NUMBER = 'n';

// Bytes that UTF-8 never uses. In a block, a header line names the columns of the lines after it.
constexpr char CELL_END = '\xff';
constexpr char LINE_END = '\xfe';
constexpr char HEADER = '\xfd';

// The text "cat" becomes `tcat` and the end byte, a number becomes `n` with its digits and the end
// byte, and an absent cell is the end byte alone. An empty text still has its letter, which keeps
// it apart from an absent cell.
void appendCell(QByteArray &bytes, const QJsonValue &cell)
{
    if (!cell.isNull() && !cell.isUndefined()) {
        bytes += cell.isDouble() ? NUMBER : TEXT;
        bytes += (cell.isString() ? cell.toString() : Value::text(cell.toVariant())).toUtf8();
    }
    bytes += CELL_END;
}

/// Takes what stands before the next `end` off the front of `bytes`.
std::optional<QByteArrayView> takeUntil(QByteArrayView &bytes, char end)
{
    const qsizetype length = bytes.indexOf(end);
    if (length < 0) return std::nullopt;
    return std::exchange(bytes, bytes.sliced(length + 1)).first(length);
}

} // namespace

TableRow::TableRow(std::initializer_list<std::pair<QString, QJsonValue>> cells)
{
    QStringList columns;
    QList<QJsonValue> values;
    for (const auto &[column, value] : cells) {
        columns.append(column);
        values.append(value);
    }
    *this = TableRow(columns, values);
}

TableRow::TableRow(QStringList columns, const QList<QJsonValue> &cells)
{
    QByteArray bytes;
    for (qsizetype index = 0; index < columns.size(); ++index)
        appendCell(bytes, cells.value(index));
    _table = std::make_shared<const Table>(std::move(columns), std::move(bytes), false);
    // The view is taken from the table's own bytes, not from the local ones, which were moved
    // away.
    _cells = _table->bytes;
}

TableRow::Table::Table(QStringList columns, QByteArray bytes, bool isShared)
    : columns(std::move(columns)), bytes(std::move(bytes))
{
    for (qsizetype place = 0; isShared && place < this->columns.size(); ++place) {
        const QByteArray name = this->columns[place].toUtf8();
        // A third column of the same name finds the name present as well, so it stays `TWINS`.
        places.insert(name, places.contains(name) ? TWINS : place);
    }
}

qsizetype TableRow::Table::placeOf(QAnyStringView column) const
{
    // Names are looked up many times for each row of a book, mostly as literals: those need no copy.
    const QByteArray name = column.visit([](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QUtf8StringView>) {
            return QByteArray::fromRawData(view.data(), view.size());
        } else if constexpr (std::is_same_v<View, QLatin1StringView>) {
            // Latin-1 and UTF-8 agree only below 0x80. A letter such as é takes two bytes in
            // UTF-8, so it must be converted to match the keys.
            const bool isAscii = std::ranges::all_of(view, [](QChar letter) { return letter.unicode() < 0x80; });
            return isAscii ? QByteArray::fromRawData(view.data(), view.size()) : QString(view).toUtf8();
        } else {
            return view.toUtf8();
        }
    });
    return places.value(name, ABSENT);
}

const QStringList &TableRow::columns() const
{
    static const QStringList none;
    return _table ? _table->columns : none;
}

QByteArrayView TableRow::find(QAnyStringView column) const
{
    if (!_table || _table->places.isEmpty()) return scan(column);
    const qsizetype place = _table->placeOf(column);
    if (place == TWINS) return scan(column);
    if (place == ABSENT) return {};
    QByteArrayView rest = _cells;
    // For place 2, two cells are dropped before the wanted one is taken. In a row that ends sooner
    // the column is absent.
    for (qsizetype before = 0; before < place; ++before) {
        if (!takeUntil(rest, CELL_END)) return {};
    }
    return takeUntil(rest, CELL_END).value_or(QByteArrayView());
}

QByteArrayView TableRow::scan(QAnyStringView column) const
{
    // Of two columns with one name the later counts, where the row reaches that far.
    QByteArrayView found;
    QByteArrayView rest = _cells;
    for (const QString &name : columns()) {
        const QByteArrayView packed = takeUntil(rest, CELL_END).value_or(QByteArrayView());
        // An absent later twin does not hide an earlier one that has a value.
        if (!packed.isEmpty() && name == column) found = packed;
    }
    return found;
}

QJsonValue TableRow::cell(QAnyStringView column) const
{
    const QByteArrayView packed = find(column);
    if (packed.isEmpty()) return QJsonValue::Undefined;
    const QString content = QString::fromUtf8(packed.sliced(1));
    return packed.front() == NUMBER ? QJsonValue(content.toDouble()) : QJsonValue(content);
}

QString TableRow::text(QAnyStringView column) const
{
    const QByteArrayView packed = find(column);
    return packed.isEmpty() ? QString() : QString::fromUtf8(packed.sliced(1));
}

std::optional<double> TableRow::number(QAnyStringView column) const
{
    bool isNumber = false;
    const double number = text(column).toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

int TableRow::integer(QAnyStringView column) const
{
    return Value::integer(number(column).value_or(0));
}

QByteArray TableRow::pack(const QList<TableRow> &rows)
{
    // Empty but not null for no rows: the store's file takes a null as no value at all, and refuses it.
    QByteArray block("");
    const QStringList *columns = nullptr;
    for (const TableRow &row : rows) {
        // A header is written only where the columns change, so neighbouring rows with the same
        // columns share one, and a list that runs from one table into the next gets a new header
        // there.
        if (!columns || *columns != row.columns()) {
            columns = &row.columns();
            block += HEADER;
            for (const QString &name : *columns)
                block.append(name.toUtf8()).append(CELL_END);
            block += LINE_END;
        }
        block.append(row._cells).append(LINE_END);
    }
    return block;
}

std::optional<QList<TableRow>> TableRow::unpack(const QByteArray &block)
{
    QList<TableRow> rows;
    rows.reserve(block.count(LINE_END));
    std::shared_ptr<const Table> table;
    QByteArrayView rest = block;
    while (auto line = takeUntil(rest, LINE_END)) {
        // A row cannot be mistaken for a header: its line is empty or begins with a kind letter or
        // a cell's end byte.
        if (line->startsWith(HEADER)) {
            QStringList columns;
            line = line->sliced(1);
            while (const auto name = takeUntil(*line, CELL_END))
                columns.append(QString::fromUtf8(*name));
            // The table's copy of `block` shares its buffer, so the lines cut from `block` stay
            // valid for as long as a row holds the table.
            table = std::make_shared<const Table>(std::move(columns), block, true);
        } else if (table) {
            TableRow &row = rows.emplace_back();
            row._table = table;
            row._cells = *line;
        } else {
            return std::nullopt;
        }
    }
    // Bytes after the last line end mean a block cut short, and then even the rows read so far are
    // withheld.
    return rest.isEmpty() ? std::optional(rows) : std::nullopt;
}
