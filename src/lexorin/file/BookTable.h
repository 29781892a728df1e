#pragma once

#include "lexorin/ini/BookData.h"
#include "lexorin/ini/TableType.h"

class QJsonDocument;

/// Adds the rows of one table file, `{"header": [names], "dataset": [[cells], ...]}`, to a book that is being built.
/// False when the file has another shape.
bool addBookTable(BookData &book, const QString &bookSID, TableType type, const QJsonDocument &file);
