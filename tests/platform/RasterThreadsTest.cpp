#include "platform/display/asset/Animation.h"
#include "support/Files.h"
#include "support/ZipBuilder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

namespace {

/// The threads of this process.
int threads()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

// rlottie starts its threads at the first shape that it fills, one for each processor that the standard library counts,
// unless the program that links the clips holds that count to two. This program is its own, so that the first drawing
// of its process is this one. On a machine of one or two processors it cannot tell a cap from none.
TEST(RasterThreads, AClipIsFilledOnTwoThreadsHoweverManyProcessorsThereAre)
{
    const QByteArray lottie = R"({"v":"5.5.2","fr":10,"ip":0,"op":10,"w":40,"h":20,"layers":[{"ty":4,"ip":0,"op":10,)"
                              R"("st":0,"ks":{},"shapes":[{"ty":"rc","p":{"a":0,"k":[20,10]},"s":{"a":0,"k":[20,10]},)"
                              R"("r":{"a":0,"k":0}},{"ty":"fl","c":{"a":0,"k":[1,0,0,1]},"o":{"a":0,"k":100}}]}]})";
    const QTemporaryDir folder;
    writeFile(folder.filePath("Box.zip"), makeZip({{"Box.json", lottie}}));
    const auto clip = Animation::read(folder.filePath("Box.zip"));
    ASSERT_NE(clip, nullptr);

    const int before = threads();
    const QImage drawn = clip->draw(1, 1);
    const int started = threads() - before;
    ASSERT_EQ(drawn.pixelColor(20, 10), QColor(Qt::red)) << "the shape was not filled";
    EXPECT_EQ(started, std::min(sysconf(_SC_NPROCESSORS_ONLN), 2L))
        << "of " << sysconf(_SC_NPROCESSORS_ONLN) << " processors";
}
