/*
 * Imports book packs one after another, and the tables of each book one after another, as a chain
 * of callbacks. `startBook` empties the book being built, `readJSON` and `processJSONToSO`
 * alternate until the last table type, and `endBook` moves on or calls `done`. Rows gather in
 * `_book` and reach the store only when every table was sound.
 */
#include "lexorin/file/BookImporter.h"

#include "lexorin/file/BookTable.h"
#include "lexorin/file/FileUtil.h"
#include "lexorin/ini/AppConfig.h"
#include "lexorin/ini/SOManager.h"

namespace {

// On the spot: a dozen files go in no time, and a deletion left running could meet the next install's files.
void removeTableFiles(const QString &bookSID)
{
    FileUtil::removeFolder(AppConfig::instance().tableDir(bookSID));
}

bool isRequired(TableType type)
{
    return type == TableType::Vocabulary || type == TableType::LevelSet;
}

} // namespace

void BookImporter::start(const QList<ReloadJSONItem> &reloadJSON, const QList<int> &openedBookIDList,
                         ProgressFunc progress, std::function<void()> done)
{
    // Drops a read under way before the list it refers to is replaced.
    _file.reset();
    _workList = reloadJSON;
    _workList.removeIf(
        [](const ReloadJSONItem &item) { return SOManager::instance().book(item.id.toInt()).jsoncrc32 == item.crc32; });
    if (_workList.isEmpty()) {
        for (const int id : openedBookIDList)
            removeTableFiles(QString::number(id));
        return done();
    }

    _progress = std::move(progress);
    _done = std::move(done);
    _bookIndex = 0;
    startBook();
}

void BookImporter::startBook()
{
    _book = {};
    _book.jsoncrc32 = currentItem().crc32;
    // The ratio counts finished books: four books report 0, 0.25, 0.5 and 0.75, never 1.
    _progress(double(_bookIndex) / _workList.size());
    readJSON(TableType::Vocabulary);
}

void BookImporter::readJSON(TableType type)
{
    _file.emplace(AppConfig::instance().parseJSONPath(currentItem().id, nameOf(type) + ".json"),
                  [this, type](JSONFile::Result result) { processJSONToSO(type, result); });
    _file->executive();
}

void BookImporter::processJSONToSO(TableType type, JSONFile::Result result)
{
    // A missing file is fine for an optional table, which then adds no rows. Any other failure
    // spoils the whole book.
    const bool isSound = result == JSONFile::Result::Loaded
                             ? addBookTable(_book, currentItem().id, type, _file->execObj())
                             : result == JSONFile::Result::Missing && !isRequired(type);
    // Only after the rows are taken, as `execObj` belongs to the reader. `type` and `result` are
    // copies and outlast it.
    _file.reset();
    if (!isSound) {
        qWarning("Book %s was not imported: its table %s is missing, corrupt or too large.",
                 qPrintable(currentItem().id), qPrintable(nameOf(type)));
        // The next log-in fetches the pack again, so its files would only fill the device meanwhile.
        removeTableFiles(currentItem().id);
        return endBook();
    }
    if (const int next = int(type) + 1; next < TABLE_TYPE_COUNT) return readJSON(TableType(next));

    SOManager &store = SOManager::instance();
    store.bookData()[currentItem().id.toInt()] = std::move(_book);
    store.update();
    endBook();
}

void BookImporter::endBook()
{
    // `_done` is emptied before it is called, so it may start another import. The last book's
    // files are not removed here.
    if (_bookIndex + 1 == _workList.size()) return std::exchange(_done, nullptr)();
    removeTableFiles(currentItem().id);
    ++_bookIndex;
    startBook();
}
