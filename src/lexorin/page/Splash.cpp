/*
 * Shows the splash view on construction and passes loading progress to it; reports that come
 * during the bar's delay do not restart that delay.
 */
#include "lexorin/page/Splash.h"

namespace {
constexpr Millis BAR_DELAY = 100ms;
}

Splash::Splash()
    : _view("Lexorin/Page/SplashView.qml", {{"objectName", "Splash"}, {"splash", QVariant::fromValue(this)}})
{
    _view.show(Stage::Layer::Screens);
}

void Splash::setProgress(double progress)
{
    _progress = progress;
    emit changed();
    if (_barShown || _barDelay.isActive()) return;
    _barDelay.start(BAR_DELAY, [this] {
        _barShown = true;
        emit changed();
    });
}
