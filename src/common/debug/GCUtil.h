#pragma once

#include "common/utils/AssertUtil.h"
#include "platform/clock/FrameStep.h"

#include <QQuickItem>

class QImage;
class QQmlEngine;

/// A developer's helpers for the QML engine's memory, the build, items, and calls that wait for frames.
namespace GCUtil {

void gc(QQmlEngine &engine);
/// Also frees what only the first collection's victims kept alive, and the components that are no longer used.
void promptImmediateGC(QQmlEngine &engine);
/// Makes a `Loader` item stop loading and destroy what it has loaded.
void disposeLoader(QQuickItem *loader);

/// Whether Qt is a debugging build.
bool isDebug();
/// Whether the game is.
bool isDebugBuild();
/// Whether the game runs inside a web browser.
bool isOnline();
bool isLocal();

using AssertUtil::isNull;
/// Whether a record has the key, or an object the property.
bool isIn(const QString &property, const QVariant &object);
bool assertTrue(const QVariant &value);
bool assertFalse(const QVariant &value);
/// Groups digits in threes from the right: "1,234,567".
QString formatSize(QString digits);

bool bitmapDataIsDispose(const QImage *bitmap);
bool bitmapDataIsValid(const QImage *bitmap);
bool displayObjectIsVisible(const QQuickItem *item);

/// Whether an item or a picture has an area.
template <class Drawable>
bool isCouldDraw(const Drawable *drawable)
{
    return drawable && drawable->width() > 0 && drawable->height() > 0;
}

/// The container's direct children of that class, the topmost first.
template <class Item>
QList<Item *> getChildByType(const QQuickItem *container)
{
    if (!container) return {};
    QList<Item *> found;
    for (QQuickItem *child : container->childItems())
        if (auto *item = qobject_cast<Item *>(child)) found.prepend(item);
    std::ranges::stable_sort(found, std::greater(), &QQuickItem::z);
    return found;
}

/// Asks the item's window, if it has one, for a frame, and makes the call just before that is drawn.
void renderInvalid(QQuickItem &item, std::function<void()> call);

/// Calls that wait for a later frame, and die with this object. A function that is waiting cannot be added again.
class Delays {
public:
    using Function = void (*)(const QVariantList &arguments);

    /// Calls after that many frames, but at least one.
    void delayFrame(Function function, int frames, const QVariantList &arguments = {});
    /// Calls on the first frame at which `delay` has passed.
    void delayTime(Function function, Millis delay, const QVariantList &arguments = {});
    // Each cancels either kind of delay.
    void deleteFrameDelay(Function function) { _pending.erase(function); }
    void deleteTimeDelay(Function function) { _pending.erase(function); }

private:
    void wait(Function function, const QVariantList &arguments, int frames, Millis delay);

    std::map<Function, FrameStep> _pending;
};

} // namespace GCUtil
