/*
 * Writes small archives, built in memory, to a temporary folder and opens them with ZipReader. An
 * archive whose structure does not hold together yields no reader at all, while contents that do
 * not match their entry show up later, when read() or copy() reaches them. The tests therefore
 * pair altered archives with sound ones, so that a refusal can be put down to the alteration.
 */
#include "platform/zip/ZipReader.h"

#include "support/Files.h"
#include "support/Printers.h"
#include "support/ZipBuilder.h"
#include "support/ZipBytes.h"

#include <QBuffer>

#include <QTemporaryDir>

namespace {

struct Zip : testing::Test {
    // Every archive of a test goes to the same path, over the one before. The file's name is not
    // ASCII, so opening covers such names too.
    std::optional<ZipReader> open(const QByteArray &bytes)
    {
        writeFile(folder.filePath("包.zip"), bytes);
        return ZipReader::open(folder.filePath("包.zip"));
    }

    QTemporaryDir folder;
};

TEST_F(Zip, ListsEntriesInDirectoryOrderAndReadsThem)
{
    // The second name is written with a backslash, yet it is listed and found with a slash.
    const auto zip = open(makeZip({{"z/"}, {"z\\貓 1.png", "picture"}, {"empty"}, {"link", "/etc", true}}));
    ASSERT_TRUE(zip);

    QStringList listing;
    for (const ZipEntry &entry : zip->entries())
        listing << entry.name + (entry.isFolder ? " folder" : "") + (entry.isLink ? " link" : "");
    EXPECT_THAT(listing, testing::ElementsAre("z/ folder", "z/貓 1.png", "empty", "link link"));
    EXPECT_EQ(zip->read("z/貓 1.png"), "picture");
    EXPECT_EQ(zip->read(2), "");
    EXPECT_FALSE(zip->read("absent"));
    // The four entries have the indices 0 to 3, so 4 is the first one past the end.
    EXPECT_FALSE(zip->read(4));
}

TEST_F(Zip, RefusesWhatIsNotWhole)
{
    const QByteArray whole = makeZip({{"a.txt", "the original"}});
    // The record that ends a zip is at least 22 bytes long, so losing the last 10 bytes breaks it.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("<html>"), whole.chopped(10)})
        EXPECT_FALSE(open(bytes)) << bytes.size();
    // Both words have eight letters, so sizes and offsets still hold and the archive opens. Only
    // the checksum of the contents gives the change away, and that is compared on reading.
    EXPECT_FALSE(open(QByteArray(whole).replace("original", "tampered")).value().read(0));
}

TEST_F(Zip, RefusesEntriesThatShareBytesOrRunIntoTheDirectory)
{
    const QByteArray apart = zipBytes({{"a", "first"}, {"b", "second"}});
    ASSERT_TRUE(open(apart));
    EXPECT_FALSE(open(overlappingZip({"a", "b", "c"}, "shared")));
    // Entries that share their bytes in a directory before the one that lays them apart, which a reader may take.
    EXPECT_FALSE(open(twoDirectoriesZip({"a", "b", "c"}, 1 << 20)));

    // The first entry claims to run into the second one's header, which moves along; its own header agrees.
    QByteArray intoNext = apart;
    // The length is given because the literals contain zero bytes. The numbers are little-endian.
    const QByteArray five("\5\0\0\0", 4), fifteen("\x0f\0\0\0", 4);
    // The two sizes of an entry stand side by side, the compressed one first. Both are 5 for
    // "first" but 6 for "second", so only the first entry matches, in its own header and in the
    // directory. It then claims 15 bytes and reaches 10 bytes past its data. Stepping by 8 passes
    // the pair just changed.
    for (qsizetype at = 0; (at = intoNext.indexOf(five + five, at)) >= 0; at += 8)
        intoNext.replace(at, 4, fifteen);
    EXPECT_FALSE(open(intoNext));
}

TEST_F(Zip, ReadsTheLayoutsOfOrdinaryArchivers)
{
    const QByteArray picture(5000, 'p');
    const QList<std::pair<QString, QByteArray>> entries{{"U1/", {}}, {"U1/png/", {}}, {"U1/png/貓.png", picture}};
    for (const ZipLayout layout : {ZipLayout::SizesAfterData, ZipLayout::CompressedSizeAfterData,
                                   ZipLayout::Zip64Everywhere, ZipLayout::CodePageNamesWithUnicodePaths}) {
        const auto zip = open(zipLaidOut(layout, entries));
        EXPECT_TRUE(zip) << int(layout);
        // A layout that does not open is reported and left, so that the others are still tried and
        // the empty optional is not dereferenced.
        if (!zip) continue;
        EXPECT_EQ(zip->entries().size(), 3) << int(layout);
        EXPECT_EQ(zip->entries()[2].size, picture.size()) << int(layout);
        EXPECT_EQ(zip->read("U1/png/貓.png"), picture) << int(layout);
    }
}

TEST_F(Zip, RefusesAnEntryWhoseOwnHeaderDisagreesInWhatTheReadingNeeds)
{
    const QByteArray picture(5000, 'p');
    const QByteArray withSizes = zipLaidOut(ZipLayout::CompressedSizeAfterData, {{"a.png", picture}});
    ASSERT_TRUE(open(withSizes));
    // Little-endian 0x1388 is 5000, the picture's size, and 0x1389 is 5001.
    const QByteArray uncompressed("\x88\x13\0\0", 4), other("\x89\x13\0\0", 4);
    const qsizetype inHeader = withSizes.indexOf(uncompressed);
    // Offset 22 is where a local header keeps the uncompressed size, so the match is the header's
    // field and not a later copy of the number.
    ASSERT_EQ(inHeader, 22);

    // The local header's name, its method, the uncompressed size that it gives.
    const QByteArray spoilt[] = {
        QByteArray(withSizes).replace(30, 5, "b.png"),
        QByteArray(withSizes).replace(8, 1, "\0"),
        QByteArray(withSizes).replace(inHeader, 4, other),
        QByteArray(zipBytes({{"a.png", picture}})).replace(18, 4, other),
    };
    for (int index = 0; const QByteArray &bytes : spoilt)
        EXPECT_FALSE(open(bytes)) << index++;
}

TEST_F(Zip, CopiesAnEntryOnlyWhenItHoldsTheBytesItClaims)
{
    const QByteArray content(200'000, 'x');
    for (const auto &[claimed, whole] : {std::pair{200'000, true}, {199'999, false}, {200'001, false}, {0, false}}) {
        const auto zip = open(zipClaiming("a.png", content, claimed));
        // A false claim does not stop the archive from opening; it comes out only as the entry is
        // unpacked.
        ASSERT_TRUE(zip) << claimed;
        EXPECT_EQ(zip->entries()[0].size, claimed);
        QByteArray copied;
        QBuffer to(&copied);
        to.open(QIODevice::WriteOnly);
        EXPECT_EQ(zip->copy(0, to), whole) << claimed;
        // Copying stops at most one byte past the claim, so an entry that claims 0 bytes cannot
        // pour out its 200,000.
        EXPECT_LE(copied.size(), claimed + 1) << claimed;
        EXPECT_TRUE(!whole || copied == content) << claimed;
    }
}

} // namespace
