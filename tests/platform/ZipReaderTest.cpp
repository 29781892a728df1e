#include "platform/zip/ZipReader.h"

#include "support/Files.h"
#include "support/Printers.h"
#include "support/ZipBuilder.h"

#include <QTemporaryDir>

namespace {

struct Zip : testing::Test {
    std::optional<ZipReader> open(const QByteArray &bytes)
    {
        writeFile(folder.filePath("包.zip"), bytes);
        return ZipReader::open(folder.filePath("包.zip"));
    }

    QTemporaryDir folder;
};

TEST_F(Zip, ListsEntriesInDirectoryOrderAndReadsThem)
{
    const auto zip = open(makeZip({{"z/"}, {"z\\貓 1.png", "picture"}, {"empty"}, {"link", "/etc", true}}));
    ASSERT_TRUE(zip);

    QStringList listing;
    for (const ZipEntry &entry : zip->entries())
        listing << entry.name + (entry.isFolder ? " folder" : "") + (entry.isLink ? " link" : "");
    EXPECT_THAT(listing, testing::ElementsAre("z/ folder", "z/貓 1.png", "empty", "link link"));
    EXPECT_EQ(zip->read("z/貓 1.png"), "picture");
    EXPECT_EQ(zip->read(2), "");
    EXPECT_FALSE(zip->read("absent"));
    EXPECT_FALSE(zip->read(4));
}

TEST_F(Zip, RefusesWhatIsNotWhole)
{
    const QByteArray whole = makeZip({{"a.txt", "the original"}});
    for (const QByteArray &bytes : {QByteArray(), QByteArray("<html>"), whole.chopped(10)})
        EXPECT_FALSE(open(bytes)) << bytes.size();
    EXPECT_FALSE(open(QByteArray(whole).replace("original", "tampered")).value().read(0));
}

} // namespace
