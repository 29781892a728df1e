#include "lexorin/page/Screen.h"

void Screen::open()
{
    run();
    _view.emplace("Lexorin/Page/" + viewName() + "View.qml",
                  QVariantMap{{"objectName", metaObject()->className()}, {"screen", QVariant::fromValue(this)}});
    _view->show(Stage::Layer::Screens);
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
    disconnect(this, &Screen::data, nullptr, nullptr);
    tearDown();
}
