#pragma once

#include "lexorin/ui/PopUp.h"
#include "platform/clock/FrameStep.h"

/// The busy pop-up: a spinner and one line of text. It has no time-out, so whoever shows it hides it on every ending.
class ProcessBox : public PopUp, public Service<ProcessBox> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one busy pop-up")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    /// How many frames the spinner has turned.
    Q_PROPERTY(int spin MEMBER _spin NOTIFY spun)
public:
    ProcessBox() : PopUp("Lexorin/Popview") {}

    /// While the pop-up is up, only its text changes.
    void show(const QString &header);
    void hide();

    QString text() const { return _text; }

signals:
    void textChanged();
    void spun();

private:
    void turn(Millis passed);

    QString _text;
    FrameStep _spinner;
    Millis _spinTime = 0ms;
    int _spin = 0;
};
