#pragma once

#include "lexorin/page/Screen.h"
#include "platform/display/Tween.h"
#include "platform/display/asset/ClipLibrary.h"

/// The home screen: a carousel of the pupil's books, and the ways to everywhere else.
class BookMenu : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root builds the screens")
    Q_PROPERTY(QString background READ background NOTIFY refreshed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY refreshed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY refreshed)
    Q_PROPERTY(bool flipping READ isFlipping NOTIFY refreshed)
    /// The background that a flip leaves, fading away above the new one.
    Q_PROPERTY(QString fadingBackground MEMBER _fadingBackground NOTIFY refreshed)
    Q_PROPERTY(double fadingOpacity MEMBER _fadingOpacity NOTIFY faded)
    Q_PROPERTY(Clip *logo MEMBER _logo CONSTANT)
    Q_PROPERTY(Clip *tapHint MEMBER _tapHint CONSTANT)
    Q_PROPERTY(Clip *flip MEMBER _flip NOTIFY refreshed)
    Q_PROPERTY(Clip *mascot MEMBER _mascot NOTIFY refreshed)
public:
    explicit BookMenu(AssetHolder &main);

    QString background() const;
    bool hasPrevious() const;
    bool hasNext() const;
    bool isFlipping() const { return _flip && _flip->isPlaying(); }

public slots:
    void previous() { flipBy(-1); }
    void next() { flipBy(1); }
    void openBook() { send({ACTIVE_OPEN}); }
    void openSchedule() { send({ACTIVE_SCHEDULE}); }
    void openLibrary() { send({ACTIVE_LIBRARY}); }
    void openBreakThrough() { send({ACTIVE_BREAKTHROUGH}); }
    void openWeekly() { send({ACTIVE_WEEKLY}); }
    void openSettings();
    void logOut();

signals:
    void faded();

private:
    void refresh() override;
    void tearDown() override;
    void flipBy(int step);
    void endFlip();
    void fadeOutBackground();
    void setMascot(Clip *mascot);

    const ClipLibrary &_clips;
    Clip *_logo;
    Clip *_tapHint;
    Clip *_goPrevious;
    Clip *_goNext;
    Clip *_flip = nullptr;
    Clip *_mascot = nullptr;
    /// The book shown. During a flip it is ahead of the store, which learns of it only at the flip's end.
    int _selectedBookID = 0;
    QString _fadingBackground;
    double _fadingOpacity = 0;
    Tween _fade;
};
