// The least that a Qt Quick program can be: the yardstick of the game's launch.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window { width: 540; height: 960; visible: true; Text { objectName: "Line"; text: "Hello" } })");
    return QGuiApplication::exec();
}
