#include "platform/zip/ZipReader.h"

#include "support/Files.h"
#include "support/Printers.h"
#include "support/ZipBuilder.h"
#include "support/ZipBytes.h"

#include <QBuffer>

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

TEST_F(Zip, RefusesEntriesThatShareBytesOrRunIntoTheDirectory)
{
    const QByteArray apart = zipBytes({{"a", "first"}, {"b", "second"}});
    ASSERT_TRUE(open(apart));
    EXPECT_FALSE(open(overlappingZip({"a", "b", "c"}, "shared")));

    // The first entry claims to run into the second one's header, which moves along; its own header agrees.
    QByteArray intoNext = apart;
    const QByteArray five("\5\0\0\0", 4), fifteen("\x0f\0\0\0", 4);
    for (qsizetype at = 0; (at = intoNext.indexOf(five + five, at)) >= 0; at += 8)
        intoNext.replace(at, 4, fifteen);
    EXPECT_FALSE(open(intoNext));
}

TEST_F(Zip, CopiesAnEntryOnlyWhenItHoldsTheBytesItClaims)
{
    const QByteArray content(200'000, 'x');
    for (const auto &[claimed, whole] : {std::pair{200'000, true}, {199'999, false}, {200'001, false}, {0, false}}) {
        const auto zip = open(zipClaiming("a.png", content, claimed));
        ASSERT_TRUE(zip) << claimed;
        EXPECT_EQ(zip->entries()[0].size, claimed);
        QByteArray copied;
        QBuffer to(&copied);
        to.open(QIODevice::WriteOnly);
        EXPECT_EQ(zip->copy(0, to), whole) << claimed;
        EXPECT_LE(copied.size(), claimed + 1) << claimed;
        EXPECT_TRUE(!whole || copied == content) << claimed;
    }
}

} // namespace
