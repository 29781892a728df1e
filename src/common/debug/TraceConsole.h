#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

/// The panel of `Debug`. It has a QML engine of its own, so that it works before, and outlasts, anything it watches.
class TraceConsole : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Debug")
    Q_PROPERTY(bool debugMode READ debugMode NOTIFY debugModeChanged)
    Q_PROPERTY(int messageWidth MEMBER _messageWidth NOTIFY sizeChanged)
    Q_PROPERTY(int messageHeight MEMBER _messageHeight NOTIFY sizeChanged)
    Q_PROPERTY(int messageFontSize MEMBER _messageFontSize NOTIFY sizeChanged)
    Q_PROPERTY(double handleSide MEMBER _handleSide NOTIFY sizeChanged)
public:
    TraceConsole();

    QQuickItem &view() const { return *_view; }

    /// Whether the panel is set up. If not, it is invisible, has lost its text and takes none.
    bool debugMode() const { return _debugMode; }
    void setDebugMode(bool on);

    void append(const QString &line);
    void setSize(double width, double height, double touchWidth, double touchPerc, int fontSize);

public slots:
    /// Gives the text area a new size.
    void resize(double width, double height);
    void close() { emit closeRequested(); }

signals:
    void debugModeChanged();
    void sizeChanged();
    void appended(const QString &text);
    void closeRequested();

private:
    static constexpr int MIN_WIDTH = 200;
    static constexpr int MIN_HEIGHT = 100;

    bool _debugMode = false;
    int _messageWidth = MIN_WIDTH;
    int _messageHeight = MIN_HEIGHT;
    int _messageFontSize = 18;
    double _handleSide = 40;
    QQmlEngine _engine;
    std::unique_ptr<QQuickItem> _view;
};
