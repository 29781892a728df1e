#include "platform/memory/Heap.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    // As the game sets it, so that what a test measures of the memory is what the game would hold.
    Heap::configure();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
