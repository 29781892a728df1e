/*
 * Builds the view at its first use and then only moves it between layers. A real showing stops the
 * warm-up timer, which would otherwise hide the raised panel.
 */
#include "lexorin/ui/PopUp.h"

void PopUp::raise()
{
    _warmUpEnd.stop();
    view().show(Stage::Layer::PopUps);
}

void PopUp::lower()
{
    _warmUpEnd.stop();
    if (_view) _view->hide();
}

void PopUp::warmUp(Millis duration)
{
    if (_view) return;
    view().show(Stage::Layer::Backstage);
    _warmUpEnd.start(duration, [this] { lower(); });
}

View &PopUp::view()
{
    if (!_view) {
        // Gives the subclass's name only once that subclass is being constructed, so the base
        // constructor must not call this.
        const QString name = metaObject()->className();
        _view.emplace(_module + '/' + name + "View.qml",
                      QVariantMap{{"objectName", name}, {"box", QVariant::fromValue(this)}});
    }
    return *_view;
}
