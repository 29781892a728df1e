/*
 * Declares a pop-up whose only state of its own is a callout and the timer that ends it; the
 * switches are read from the stored settings.
 */
#pragma once

#include "lexorin/ui/CalloutState.h"
#include "lexorin/ui/PopUp.h"

/// The settings: the music and sound switches, and the links to the school's pages.
class SettingBox : public PopUp, public Service<SettingBox> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one settings pop-up")
    Q_PROPERTY(bool musicOn READ musicOn NOTIFY changed)
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY changed)
    Q_PROPERTY(CalloutState callout MEMBER _callout NOTIFY changed)
public:
    SettingBox() : PopUp("Lexorin/Popview") {}

    void init() { warmUp(); }
    void show() { raise(); }
    void hide();

    bool musicOn() const;
    bool soundOn() const;

public slots:
    void toggleMusic();
    void toggleSound();
    void openSocialPage();
    void openWebsite();
    void close();

signals:
    void changed();

private:
    // Call it after changing the setting: it emits `changed`, on which the switches are read
    // again.
    void applySwitch(const CalloutState &callout);
    void openLink(const QString &address);
    void closeCallout();

    CalloutState _callout;
    // Runs while a callout shows, and is stopped by `closeCallout`.
    Timer _calloutEnd;
};
