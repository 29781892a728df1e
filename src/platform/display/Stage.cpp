#include "platform/display/Stage.h"

#include "platform/clock/Clock.h"
#include "platform/display/asset/AssetManager.h"

Stage::Stage(QSize size)
{
    _engine.addImportPath("qrc:/qml");
    _window.setColor(Qt::black);
    _window.resize(size);

    for (QQuickItem &each : _layers)
        each.setParentItem(_window.contentItem());
    layer(Layer::Backstage).setOpacity(0);
    layer(Layer::Backstage).setEnabled(false);

    fitLayers();
    QObject::connect(&_window, &QWindow::widthChanged, &_retired, [this] { fitLayers(); });
    QObject::connect(&_window, &QWindow::heightChanged, &_retired, [this] { fitLayers(); });
    // A drawn frame has dropped the pictures of the items that are gone. It may come from the render thread.
    QObject::connect(
        &_window, &QQuickWindow::frameSwapped, &_retired, [] { AssetManager::letGoOfUnshown(); }, Qt::QueuedConnection);
}

Stage::~Stage()
{
    Clock::instance().setFramesSuspended(false);
}

void Stage::setRenderingSuspended(bool suspended)
{
    Clock::instance().setFramesSuspended(suspended);
    if (!suspended) _window.update();
}

QQmlComponent &Stage::component(const QString &url)
{
    return _components.try_emplace(url, &_engine, QUrl(url)).first->second;
}

// Disabling also takes back a press or a keyboard focus that began before the pop-up came.
void Stage::blockBeneathTopPopUp()
{
    const QList<QQuickItem *> popUps = layer(Layer::PopUps).childItems();
    layer(Layer::Screens).setEnabled(popUps.isEmpty());
    for (QQuickItem *popUp : popUps)
        popUp->setEnabled(popUp == popUps.last());
}

void Stage::fitLayers()
{
    for (QQuickItem &each : _layers) {
        each.setSize(_window.size());
        for (QQuickItem *view : each.childItems())
            view->setSize(_window.size());
    }
}
