#include "platform/FailingAllocator.h"
#include "platform/display/asset/Jpeg.h"
#include "support/Files.h"
#include "support/OneJpeg.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <new>

// The decoder allocates as it is made, as it reads the header and as it decodes; a failure anywhere, its making's
// first allocation among them, ends the decode with no picture, or with the whole picture where the decoder made do
// with less.
TEST(JpegMemory, AnAllocationThatFailsAnywhereInADecodeGivesNoPicture)
{
    for (const JpegMaking &how : {JpegMaking{}, JpegMaking{.components = 4, .progressive = true}}) {
        QTemporaryDir folder;
        const QString path = folder.filePath("photo.jpg");
        writeFile(path, oneJpeg(64, 48, how));
        const EncodedPicture picture = readPicture(path);
        const DecodePlan plan = planDecode(picture, {32, 24});
        ASSERT_FALSE(plan.refused());
        for (long allowed = 0;; ++allowed) {
            SCOPED_TRACE(allowed);
            QImage decoded;
            FailingAllocator::failAfter(allowed);
            try {
                decoded = Jpeg::decode(picture.bytes, plan.jpegEighths, plan.decoderBytes, nullptr);
            } catch (const std::bad_alloc &) {
                // Where Qt's own allocation failed.
            }
            if (!FailingAllocator::disarm()) {
                EXPECT_EQ(decoded.size(), QSize(32, 24)) << "with every allocation made";
                break;
            }
            EXPECT_TRUE(decoded.isNull() || decoded.size() == QSize(32, 24));
        }
    }
}
