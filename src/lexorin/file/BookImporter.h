#pragma once

#include "lexorin/file/JSONFile.h"
#include "lexorin/ini/BookData.h"
#include "lexorin/ini/RemoteData.h"
#include "lexorin/ini/TableType.h"

/// Takes freshly installed table packs into the store, one table file at a time. Needs `AppConfig` and `SOManager`.
/// A book's rows and version tag are stored together once all its tables have been read. A pack that is unsound
/// changes nothing, so the next log-in fetches it again.
class BookImporter {
public:
    /// Called before each book, with the part of the books that is done.
    using ProgressFunc = std::function<void(double ratio)>;

    /// Imports the books of `reloadJSON` whose stored tag differs, in place of any import under way. With none to
    /// import, it deletes the table files left in the opened books and calls `done` before it returns.
    void start(const QList<ReloadJSONItem> &reloadJSON, const QList<int> &openedBookIDList, ProgressFunc progress,
               std::function<void()> done);

private:
    const ReloadJSONItem &currentItem() const { return _workList[_bookIndex]; }

    void startBook();
    void readJSON(TableType type);
    void processJSONToSO(TableType type, JSONFile::Result result);
    void endBook();

    QList<ReloadJSONItem> _workList;
    qsizetype _bookIndex = 0;
    BookData _book;
    std::optional<JSONFile> _file;
    ProgressFunc _progress;
    std::function<void()> _done;
};
