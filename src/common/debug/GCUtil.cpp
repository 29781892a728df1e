#include "common/debug/GCUtil.h"

#include "common/utils/Value.h"

#include <QImage>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QQuickWindow>

namespace GCUtil {

void gc(QQmlEngine &engine)
{
    engine.collectGarbage();
}

void promptImmediateGC(QQmlEngine &engine)
{
    gc(engine);
    engine.trimComponentCache();
    gc(engine);
}

void disposeLoader(QQuickItem *loader)
{
    if (loader) loader->setProperty("active", false);
}

bool isDebug()
{
    return QLibraryInfo::isDebugBuild();
}

bool isDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool isOnline()
{
    return QSysInfo::productType() == "wasm";
}

bool isLocal()
{
    return !isOnline();
}

bool isIn(const QString &property, const QVariant &object)
{
    const QObject *owner = object.value<QObject *>();
    if (!owner) return object.toMap().contains(property);
    const QByteArray name = property.toUtf8();
    return owner->metaObject()->indexOfProperty(name) >= 0 || owner->dynamicPropertyNames().contains(name);
}

bool assertTrue(const QVariant &value)
{
    return Value::truth(value);
}

bool assertFalse(const QVariant &value)
{
    return !Value::truth(value);
}

QString formatSize(QString digits)
{
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return digits;
}

bool bitmapDataIsDispose(const QImage *bitmap)
{
    return !bitmap || bitmap->isNull();
}

bool bitmapDataIsValid(const QImage *bitmap)
{
    return !bitmapDataIsDispose(bitmap);
}

bool displayObjectIsVisible(const QQuickItem *item)
{
    return item && item->window() && item->isVisible() && item->opacity() > 0 && item->scale() != 0;
}

void renderInvalid(QQuickItem &item, std::function<void()> call)
{
    QQuickWindow *window = item.window();
    if (!window) return;
    // The last signal of a frame that comes on the event loop's own thread.
    QObject::connect(window, &QQuickWindow::afterAnimating, &item, std::move(call), Qt::SingleShotConnection);
    window->update();
}

void Delays::delayFrame(Function function, int frames, const QVariantList &arguments)
{
    wait(function, arguments, frames, 0ms);
}

void Delays::delayTime(Function function, Millis delay, const QVariantList &arguments)
{
    wait(function, arguments, 1, delay);
}

void Delays::wait(Function function, const QVariantList &arguments, int frames, Millis delay)
{
    if (_pending.contains(function)) return;
    // A frame step runs a copy of its call, so the count must live outside it.
    const auto framesLeft = std::make_shared<int>(frames);
    const Millis due = Clock::instance().elapsed() + delay;
    _pending[function].start([=, this](Millis) {
        if (--*framesLeft > 0 || Clock::instance().elapsed() < due) return;
        _pending.erase(function);
        function(arguments);
    });
}

} // namespace GCUtil
