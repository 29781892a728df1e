/*
 * Checks how downloaded table files become stored books. A test writes a pack into the table
 * directory, runs the importer on a list of books with their checksums, and compares the store,
 * the reported ratios and the files left behind. The importer works on the manual clock, so
 * `start` shows it under way and `import` runs it to its end.
 */
#include "lexorin/file/BookImporter.h"

#include "lexorin/ini/AppConfig.h"
#include "lexorin/lang/LangSet.h"
#include "support/FakeDevice.h"
#include "support/Files.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/TestStore.h"

using testing::ElementsAre;

namespace {

// A cell that the row lacks reads as "unset", which tells a missing cell from an empty one.
QStringList column(const QList<TableRow> &rows, const char *name)
{
    QStringList cells;
    for (const TableRow &row : rows)
        cells << (row.has(name) ? row.text(name) : "unset");
    return cells;
}

struct Import : testing::Test {
    void writeTable(const QString &book, const QString &table, const QByteArray &json)
    {
        writeFile(config.parseJSONPath(book, table + ".json"), json);
    }

    // The smallest sound pack, with deliberate oddities: a byte order mark before the JSON, a row
    // shorter than its header, a row longer than it, and one question table that brings its own
    // `Type` while the other has none.
    void installPack(const QString &book)
    {
        writeTable(book, "Vocabulary",
                   "\xEF\xBB\xBF"
                   R"({"header": ["English", "Unit"], "dataset": [["cat", 1], ["dog"]]})");
        writeTable(book, "LevelSet", R"({"header": ["Stage"], "dataset": [["1"], ["2", "extra"], ["3"]]})");
        writeTable(book, "Grouping", R"({"header": ["Quest", "Type"], "dataset": [["third", "Own"]]})");
        writeTable(book, "SoundToWord", R"({"header": ["Quest"], "dataset": [["first"], ["second"]]})");
    }

    void start(const QList<ReloadJSONItem> &reload)
    {
        isDone = false;
        importer.start(
            reload, {3, 5}, [this](double ratio) { ratios << ratio; }, [this] { isDone = true; });
    }

    void import(const QList<ReloadJSONItem> &reload)
    {
        start(reload);
        // Runs the work that is due now without letting time pass, so an import that waited on a
        // delay would fail the next line.
        clock.advance(0ms);
        EXPECT_TRUE(isDone);
    }

    bool hasTableFiles(const QString &book) const { return QFile::exists(config.tableDir(book)); }

    ManualClock clock;
    FakeDevice device;
    LangSet texts;
    AppConfig config{{}};
    TestStore store;
    // Members are destroyed in reverse order, so the importer goes before the store, config and
    // clock above it.
    BookImporter importer;
    // Adds up over all imports of a test, as `start` does not clear it.
    QList<double> ratios;
    bool isDone = false;
};

TEST_F(Import, TablesBecomeRowsThatReplaceTheOldOnes)
{
    installPack("3");
    import({{ "3", "v1" }});
    import({{ "3", "v2" }});

    const BookData &book = store.open().book(3);
    EXPECT_EQ(book.jsoncrc32, "v2");
    EXPECT_EQ(book.levelSize, 3);
    // Two rows after two imports: the second replaced the first's rows instead of adding to them.
    EXPECT_THAT(column(book.words, "Unit"), ElementsAre("1", "unset"));
    EXPECT_TRUE(book.words.first().cell("Unit").isDouble());
    // The pack has no `Book` column; the importer fills it with the book's number.
    EXPECT_THAT(column(book.limit, "Book"), ElementsAre("3", "3", "3"));
    EXPECT_THAT(column(book.questions, "Quest"), ElementsAre("first", "second", "third"));
    // A question without a `Type` takes the name of its table, while a `Type` in the row is kept.
    EXPECT_THAT(column(book.questions, "Type"), ElementsAre("SoundToWord", "SoundToWord", "Own"));
}

TEST_F(Import, TableFilesGoWhenTheNextBookBeginsOrNothingIsLeftToImport)
{
    installPack("3");
    installPack("5");
    store->bookData()[4].jsoncrc32 = "current";
    import({{"3", "v1"}, {"4", "current"}, { "5", "v1" }});
    // Book 4 already has the checksum asked for and is passed over, so two books count: 0 of 2,
    // then 1 of 2.
    EXPECT_THAT(ratios, ElementsAre(0, 0.5));
    EXPECT_FALSE(hasTableFiles("3"));
    EXPECT_TRUE(hasTableFiles("5"));

    // Nothing to import: it is done within the call, with no ratio reported, and still removes the
    // files that the last book left.
    start({{"5", "v1"}});
    EXPECT_TRUE(isDone);
    EXPECT_EQ(ratios.size(), 2);
    EXPECT_FALSE(hasTableFiles("5"));

    installPack("5");
    // Fresh files for the same book would fall to a deletion that was merely postponed.
    clock.advance(1s);
    EXPECT_TRUE(hasTableFiles("5")) << "no deletion may outlast the import";
}

TEST_F(Import, UnsoundPackKeepsTheEarlierBookAndTheNextBookStillImports)
{
    installPack("3");
    import({{ "3", "v1" }});
    const BookData earlier = store->book(3);

    // No content means that the file is missing. The rest are cut-off JSON, an empty file, an
    // array at the top, a table without a header, and a row that is not a list.
    const std::pair<QString, std::optional<QByteArray>> faults[] = {
        {"Vocabulary", std::nullopt},
        {"LevelSet", std::nullopt},
        {"GroupingByPic", R"({"header": ["Quest"], "data)"},
        {"Grouping", ""},
        {"Grouping", "[]"},
        {"LevelSet", R"({"dataset": []})"},
        {"Vocabulary", R"({"header": ["English"], "dataset": [["cat"], "dog"]})"},
    };
    for (int index = 0; const auto &[table, content] : faults) {
        // A new checksum for book 5 in each round, since an unchanged one would be passed over and
        // prove nothing.
        const QString tag = QString::number(index++);
        installPack("3");
        installPack("5");
        if (content)
            writeTable("3", table, *content);
        else
            QFile::remove(config.parseJSONPath("3", table + ".json"));

        import({{"3", "v2"}, { "5", tag }});
        EXPECT_TRUE(store->book(3) == earlier) << tag;
        EXPECT_EQ(store->book(5).jsoncrc32, tag);
    }
}

TEST_F(Import, TableFileAboveTheBoundIsNotReadAndAnUnsoundBooksFilesGo)
{
    const QByteArray table = R"({"header": ["English"], "dataset": [["cow"]]})";
    for (const qint64 size : {JSONFile::LARGEST_FILE, JSONFile::LARGEST_FILE + 1}) {
        const bool fits = size == JSONFile::LARGEST_FILE;
        installPack("3");
        import({{ "3", "v1" }});
        installPack("3");
        // JSON ignores the trailing spaces, so the size is all that differs: a file of exactly
        // `LARGEST_FILE` bytes is read, one byte more is not.
        writeTable("3", "Vocabulary", table + QByteArray(size - table.size(), ' '));
        import({{ "3", "v2" }});
        EXPECT_EQ(store->book(3).jsoncrc32, fits ? "v2" : "v1") << size;
        EXPECT_EQ(column(store->book(3).words, "English").join(" "), fits ? "cow" : "cat dog");
        // The files of a sound book stay until the next import begins; those of an unsound one go
        // at once.
        EXPECT_EQ(hasTableFiles("3"), fits) << size;
    }
}

TEST_F(Import, NothingOfABookIsStoredBeforeItsLastTable)
{
    installPack("3");
    start({{"3", "v1"}});
    // After each step the store is saved and opened afresh, so a half-imported book would be seen
    // as one that differs from the empty `BookData`.
    clock.advanceUntil([this] {
        store->update();
        EXPECT_EQ(store.open().book(3) == BookData(), !isDone);
        return isDone;
    });
    EXPECT_TRUE(isDone);
}

} // namespace
