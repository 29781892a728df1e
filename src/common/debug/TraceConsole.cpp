#include "common/debug/TraceConsole.h"

#include "common/utils/Value.h"

#include <QQmlComponent>

TraceConsole::TraceConsole()
{
    _engine.addImportPath("qrc:/qml");
    QQmlComponent component(&_engine, QUrl("qrc:/qml/Lexorin/Debug/TraceConsoleView.qml"));
    _view.reset(
        qobject_cast<QQuickItem *>(component.createWithInitialProperties({{"pane", QVariant::fromValue(this)}})));
    if (!_view) qFatal("%s", qPrintable(component.errorString()));
}

void TraceConsole::setDebugMode(bool on)
{
    if (std::exchange(_debugMode, on) != on) emit debugModeChanged();
}

void TraceConsole::append(const QString &line)
{
    if (_debugMode) emit appended(line + '\n');
}

void TraceConsole::setSize(double width, double height, double touchWidth, double touchPerc, int fontSize)
{
    _handleSide = std::max(touchWidth, 200.0) * std::clamp(touchPerc, 0.1, 1.0) * 2;
    _messageFontSize = std::max(fontSize, 1);
    resize(width, height);
}

void TraceConsole::resize(double width, double height)
{
    _messageWidth = std::max(Value::integer(width), MIN_WIDTH);
    _messageHeight = std::max(Value::integer(height), MIN_HEIGHT);
    emit sizeChanged();
}
