/*
 * Takes a screen from its first refresh to its removal. A filled `_whenShown` means that the view
 * still waits off stage; the restored pictures, the timer and `destroy` all compete to empty it,
 * and whichever comes first settles the wait.
 */
#include "lexorin/page/Screen.h"

#include "platform/display/asset/AssetManager.h"

void Screen::open(Clock::Call shown)
{
    // Fills the properties before the view is built, so that its first bindings read real values.
    run();
    _view.emplace("Lexorin/Page/" + viewName() + "View.qml",
                  QVariantMap{{"objectName", metaObject()->className()}, {"screen", QVariant::fromValue(this)}});
    _view->show(Stage::Layer::Backstage);
    _whenShown = std::make_shared<Clock::Call>(std::move(shown));
    _patience.start(LONGEST_WAIT_FOR_PICTURES, [this] {
        AssetManager::stopAwaitingRestores();
        putOnStage();
    });
    AssetManager::afterRestoring(_whenShown, [this] { putOnStage(); });
}

void Screen::putOnStage()
{
    // The later of the two triggers finds `_whenShown` empty and stops here, so `begin` runs only
    // once.
    if (!_whenShown) return;
    _patience.stop();
    _view->show(Stage::Layer::Screens);
    begin();
    callWhenShown();
}

void Screen::callWhenShown()
{
    if (!_whenShown) return;
    // The field is emptied before the call, so a callback that destroys this screen cannot set
    // itself off again.
    if (const Clock::Call shown = *std::exchange(_whenShown, {})) shown();
}

void Screen::retire()
{
    disconnect(this, &Screen::data, nullptr, nullptr);
    if (_view) _view->retire();
}

void Screen::run()
{
    if (!_isDestroy) refresh();
}

void Screen::destroy()
{
    if (std::exchange(_isDestroy, true)) return;
    _isInit = false;
    _view.reset();
    _patience.stop();
    // What waited for the view to be shown, the closing of the screen before, must not wait for ever.
    callWhenShown();
    disconnect(this, &Screen::data, nullptr, nullptr);
    tearDown();
}
