/*
 * Exercises the on-screen console through a real window, with simulated mouse and keys. Traces go
 * through static calls of `Debug`, while the fixture's `debug` object sets up, moves and hides the
 * pane that collects them. Tests read the pane back through the item tree, finding its parts by
 * object name.
 */
#include "common/debug/Debug.h"
#include "support/Printers.h"

#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace Download {

// Empty, as traces need just its qualified type name.
struct Worker {};

} // namespace Download

namespace {

/// Takes every press that reaches it.
struct Shield : QQuickItem {
    explicit Shield(QQuickItem *parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }
    // Doing nothing leaves the press accepted, whereas the inherited handler would ignore it and
    // let it pass to items below.
    void mousePressEvent(QMouseEvent *) override {}
};

class Console : public testing::Test {
protected:
    Console()
    {
        window.resize(540, 960);
        window.show();
    }

    QQuickItem *root() { return window.contentItem(); }
    // Relies on the pane being the newest child of the root; once another item is added, a pointer
    // kept from before is needed.
    QQuickItem *pane() { return root()->childItems().constLast(); }
    QQuickItem *part(const char *name) { return pane()->findChild<QQuickItem *>(name); }
    QString text() { return part("messagePane")->property("text").toString(); }
    static QRectF place(const QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); }

    void tap(QPoint at) { QTest::mouseClick(&window, Qt::LeftButton, {}, at); }
    void drag(QPoint from, QPoint by)
    {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        // Qt takes a movement for a drag once it passes a threshold, so the pointer travels in
        // several moves.
        for (const double progress : {0.1, 0.2, 0.5, 1.0})
            QTest::mouseMove(&window, from + progress * by);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, from + by);
    }

    // Declared before `debug` and so destroyed after it.
    QQuickWindow window;
    Debug debug;
    Download::Worker worker;
};

} // namespace

TEST(Debug, TracesGoNowhereWithoutAConsole)
{
    Debug::trace(Download::Worker(), "done");
    Debug::traceErrorCatch(QJSValue());
    EXPECT_FALSE(Debug::exists());
}

TEST_F(Console, CollectsTracesOnlyOnceSetUp)
{
    Debug::trace(worker, "lost");
    EXPECT_FALSE(debug.showMobilePane());
    // A new pane starts hidden, which is why hiding it next reports false.
    EXPECT_TRUE(debug.createMobilePane(root()));
    EXPECT_FALSE(debug.hideMobilePane());

    QJSEngine scripts;
    // A pointer gives the same class name as the object itself, the undefined value leaves a gap
    // between commas, and markup stays plain text.
    Debug::trace(&worker, "<b>retry</b>", QVariant(), 2.5);
    // The throw stands on the script's second line, hence the 2 after folder, file and function.
    Debug::traceErrorCatch(scripts.evaluate("function fail() {\n throw new Error() }\n fail()", "/qml/Rules.js"));
    // GoogleTest puts the body of a test into a method named TestBody, the name expected here.
    Debug::trace(worker, Debug::getFunctionName());
    ASSERT_TRUE(debug.showMobilePane());
    EXPECT_EQ(text(),
              "Download::Worker→<b>retry</b>,,2.5\n[ERROR]:file:///qml,Rules,fail,2\nDownload::Worker→TestBody\n");
}

TEST_F(Console, FollowsTheLastLineAndCanBeScrolledAndEdited)
{
    debug.addPaneTo(root());
    for (int line = 0; line < 20; ++line)
        Debug::trace(worker, line);
    // Twenty lines are taller than the pane of 100, so the text starts far above it while its end
    // meets the lower edge.
    const QQuickItem *lines = part("messagePane");
    EXPECT_LT(place(lines).top(), -300);
    EXPECT_DOUBLE_EQ(place(lines).bottom(), 100);

    tap({100, 95});
    QTest::keyClick(&window, 'x');
    EXPECT_TRUE(text().endsWith("19\nx")) << text();

    drag({100, 10}, {0, 200});
    EXPECT_GT(place(lines).bottom(), 150);
    // A new trace brings the view back to the last line after the user has scrolled away.
    Debug::trace(worker, "more");
    EXPECT_DOUBLE_EQ(place(lines).bottom(), 100);
}

TEST_F(Console, IsMovedResizedAndClosedByPointerFromAboveLaterItems)
{
    debug.addPaneTo(root());
    QQuickItem *console = pane();
    Debug::trace(worker, "kept");
    EXPECT_EQ(place(console), QRectF(0, 0, 240, 100));
    EXPECT_EQ(place(part("scaleBase")), QRectF(200, 60, 40, 40));

    // Covers the whole window above the console's siblings, so the drags succeed only if the
    // console gets the pointer first.
    Shield popUp(root());
    popUp.setSize(window.size());
    popUp.setZ(1000);
    drag({220, 50}, {50, 300});
    EXPECT_EQ(place(console), QRectF(50, 300, 240, 100));
    // After the move the scale handle spans x 250 to 290 and y 360 to 400, so this drag starts on
    // it and adds 150 and 200 to the size.
    drag({260, 390}, {150, 200});
    EXPECT_EQ(place(console), QRectF(50, 300, 390, 300));

    tap({420, 320});
    // Closing takes the pane out of the window but keeps its text, and traces go on being
    // collected.
    EXPECT_EQ(console->window(), nullptr);
    Debug::trace(worker, "hidden");
    EXPECT_TRUE(debug.showMobilePane());
    EXPECT_EQ(text(), "Download::Worker→kept\nDownload::Worker→hidden\n");
}

TEST_F(Console, RaisesSizesThatAreTooSmall)
{
    debug.addPaneTo(root());
    debug.setSize(50, 50, 100, 5, 0);
    debug.setXY(10, 20);
    EXPECT_EQ(place(pane()), QRectF(10, 20, 600, 100));
    // The close button ends flush with the pane's right edge: 210 + 400 = 10 + 600.
    EXPECT_EQ(place(part("closeBase")), QRectF(210, 20, 400, 400));
    EXPECT_EQ(part("messagePane")->property("font").value<QFont>().pixelSize(), 1);
}

TEST_F(Console, IsTornDownOnlyWhenSomethingElseTakesItOffTheStage)
{
    // Held by pointer so that the parent can be destroyed in mid-test.
    auto screen = std::make_unique<QQuickItem>(root());
    debug.addPaneTo(root());
    Debug::trace(worker, "first");
    // A pane already on stage moves to another parent only with the extra `true`, and keeps its
    // text.
    EXPECT_FALSE(debug.addPaneTo(screen.get()));
    EXPECT_TRUE(debug.addPaneTo(screen.get(), true));
    debug.addPaneTo(root(), true);
    EXPECT_EQ(text(), "Download::Worker→first\n");

    debug.addPaneTo(screen.get(), true);
    // Destroying the parent removes the pane from outside, unlike closing or moving it, and its
    // text is lost.
    screen.reset();
    EXPECT_FALSE(debug.showMobilePane());
    EXPECT_FALSE(debug.createMobilePane(root()));
    EXPECT_TRUE(debug.showMobilePane());
    Debug::trace(worker, "lost");
    EXPECT_FALSE(pane()->isVisible());

    debug.hideMobilePane();
    debug.addPaneTo(root());
    Debug::trace(worker, "afresh");
    EXPECT_EQ(text(), "Download::Worker→afresh\n");
}
