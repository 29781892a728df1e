#pragma once

#include "lexorin/ui/PopUp.h"
#include "platform/display/asset/ClipLibrary.h"

/// Shows how far a long job has come, on one of three panels. It has no time-out, so whoever shows it hides it on
/// every ending.
class ProgressBox : public PopUp, public Service<ProgressBox> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one progress pop-up")
    Q_PROPERTY(Panel panel READ panel NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    /// The bar of the get-ready or the go panel.
    Q_PROPERTY(Clip *bar READ bar NOTIFY changed)
public:
    enum class Panel { Data, GetReady, Go };
    Q_ENUM(Panel)

    explicit ProgressBox(const ClipLibrary &clips);

    /// The data panel; `progress` runs from 0 to 1.
    void show(const QString &header, double progress);
    /// The get-ready panel of a level's start.
    void show2(double progress);
    /// The go panel, whose bar plays once.
    void show3();
    void hide() { lower(); }

    Panel panel() const { return _panel; }
    QString text() const { return _text; }
    double progress() const { return _progress; }
    Clip *bar() const;

signals:
    void changed();

private:
    void bringUp(Panel panel);

    Clip &_blueGAF;
    Clip &_redGAF;
    Panel _panel = Panel::Data;
    QString _text;
    double _progress = 0;
};
