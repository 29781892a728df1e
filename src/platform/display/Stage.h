#pragma once

#include "common/utils/Service.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <array>
#include <map>

/// The game's window and the layers that views lie on. It draws only when something has changed.
class Stage : public Service<Stage> {
public:
    /// From the bottom up.
    enum class Layer {
        /// Built and laid out, but neither seen nor touched: where a view warms up.
        Backstage,
        Screens,
        /// Modal: while one is up, nothing beneath it takes touches or keys.
        PopUps,
        /// Above the game without blocking it.
        Overlay,
    };

    explicit Stage(QSize size);
    ~Stage();

    QQuickWindow &window() { return _window; }
    QQmlEngine &engine() { return _engine; }
    QQuickItem &layer(Layer layer) { return _layers[size_t(layer)]; }

    /// Stops every animation, and with that all drawing, or lets it go on with a frame at once.
    void setRenderingSuspended(bool suspended);

private:
    friend class View;

    QQmlComponent &component(const QString &url);
    void blockBeneathTopPopUp();
    void fitLayers();

    QQmlEngine _engine;
    std::map<QString, QQmlComponent> _components;
    QQuickWindow _window;
    std::array<QQuickItem, 4> _layers;
    /// Parent of the items of views that are gone, until the event loop deletes them.
    QObject _retired;
};
