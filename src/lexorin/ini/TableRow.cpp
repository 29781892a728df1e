#include "lexorin/ini/TableRow.h"

#include "common/utils/Value.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace {

// A cell is a letter for its kind and its text in UTF-8, or nothing when absent; then a byte that UTF-8 never uses.
constexpr char TEXT = 't';
constexpr char NUMBER = 'n';
constexpr char CELL_END = '\xff';

constexpr auto BLOCK_FORMAT = QDataStream::Qt_6_0;

} // namespace

TableRow::TableRow(std::initializer_list<std::pair<QString, QJsonValue>> cells)
{
    for (const auto &[column, cell] : cells) {
        _columns.append(column);
        append(cell);
    }
}

TableRow::TableRow(QStringList columns, const QList<QJsonValue> &cells) : _columns(std::move(columns))
{
    for (qsizetype index = 0; index < _columns.size(); ++index)
        append(cells.value(index));
    _cells.squeeze();
}

void TableRow::append(const QJsonValue &cell)
{
    if (!cell.isNull() && !cell.isUndefined()) {
        _cells += cell.isDouble() ? NUMBER : TEXT;
        _cells += Value::text(cell.toVariant()).toUtf8();
    }
    _cells += CELL_END;
}

QByteArrayView TableRow::find(QAnyStringView column) const
{
    // Of two columns with one name the later counts, where the row reaches that far.
    QByteArrayView found;
    const char *start = _cells.begin();
    for (const QString &name : _columns) {
        const char *end = std::find(start, _cells.end(), CELL_END);
        if (end == _cells.end()) break;
        if (end != start && name == column) found = {start, end};
        start = end + 1;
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
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out.setVersion(BLOCK_FORMAT);
    for (auto first = rows.begin(); first != rows.end();) {
        const auto last =
            std::find_if(first, rows.end(), [&](const TableRow &row) { return row._columns != first->_columns; });
        out << quint32(first->_columns.size());
        for (const QString &column : first->_columns)
            out << column;
        out << quint32(last - first);
        for (; first != last; ++first)
            out << first->_cells;
    }
    return block;
}

std::optional<QList<TableRow>> TableRow::unpack(const QByteArray &block)
{
    QDataStream in(block);
    in.setVersion(BLOCK_FORMAT);
    // A damaged count ends with the block, having reserved nothing.
    const auto repeat = [&in](auto readOne) {
        quint32 count = 0;
        for (in >> count; count > 0 && in.status() == QDataStream::Ok; --count)
            readOne();
    };

    QList<TableRow> rows;
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        TableRow blank;
        repeat([&] { in >> blank._columns.emplace_back(); });
        repeat([&] { in >> rows.emplace_back(blank)._cells; });
    }
    return in.status() == QDataStream::Ok ? std::optional(rows) : std::nullopt;
}
