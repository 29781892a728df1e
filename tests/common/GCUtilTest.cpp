/*
 * Checks delayed calls, calls tied to rendering, child listing and digit grouping. Delays run on a
 * clock moved by hand, whereas the render test waits for real frames of a window.
 */
#include "common/debug/GCUtil.h"
#include "support/ManualClock.h"
#include "support/Printers.h"

#include <QQuickWindow>

using namespace GCUtil;
using testing::ElementsAre;

TEST(GCUtil, AFunctionWaitsOnlyOnceAtATime)
{
    // Static, so that the lambda reaches it without a capture; it is cleared below because it
    // outlives a repeated run.
    static QList<std::pair<QString, Millis>> calls;
    const Delays::Function note = [](const QVariantList &arguments) {
        calls.append({arguments[0].toString(), Clock::instance().elapsed()});
    };
    calls.clear();
    ManualClock clock;
    Delays delays;

    delays.delayFrame(note, 3, {"third frame"});
    // Dropped, because the same function is already waiting.
    delays.delayTime(note, 1ms, {"ignored"});
    clock.advance(160ms);
    // Due at 180 ms, it comes with the first 16 ms frame after that, at 12 * 16 = 192.
    delays.delayTime(note, 20ms, {"frame after 20 ms"});
    clock.advance(160ms);
    delays.delayFrame(note, 0, {"cancelled"});
    delays.deleteTimeDelay(note);
    clock.advance(160ms);
    EXPECT_THAT(calls, ElementsAre(testing::Pair("third frame", 48ms), testing::Pair("frame after 20 ms", 192ms)));
}

TEST(GCUtil, RenderCallComesOnceAndOnlyForItemsInAWindow)
{
    QQuickWindow window;
    window.resize(50, 50);
    window.show();
    QQuickItem shown(window.contentItem()), loose;
    int calls = 0;
    renderInvalid(shown, [&] { ++calls; });
    renderInvalid(loose, [&] { calls += 10; });
    // A second frame would reveal a call that repeats.
    for (int frame = 0; frame < 2; ++frame) {
        QEventLoop loop;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        window.update();
        loop.exec();
    }
    EXPECT_EQ(calls, 1);
}

TEST(GCUtil, ListsChildrenTopmostFirst)
{
    QQuickItem parent, raised(&parent), lower(&parent), upper(&parent);
    raised.setZ(1);
    // A higher z comes first; among equals, the child added later lies on top.
    EXPECT_THAT(getChildByType<QQuickItem>(&parent), ElementsAre(&raised, &upper, &lower));
}

TEST(GCUtil, GroupsDigitsFromTheRight)
{
    for (const auto &[digits, grouped] : {std::pair{"", ""}, {"123456", "123,456"}, {"1234567", "1,234,567"}})
        EXPECT_EQ(formatSize(digits), grouped);
}
