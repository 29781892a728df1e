#pragma once

#include "simulation/Diary.h"
#include "simulation/Dice.h"
#include "simulation/Disk.h"
#include "support/FakeSchool.h"
#include "support/ManualClock.h"

/// What happens around the game, to the date, the disk, the connection and the school, and how it passes again.
class Mishaps {
public:
    struct World {
        ManualClock &clock;
        Disk &disk;
        FakeNetwork &network;
        FakeSchool &school;
        QList<Pupil> &pupils;
    };

    /// Opens the school, with its pupils and books.
    Mishaps(Dice &dice, Diary &diary, World world);

    /// Mostly nothing happens.
    void takeTurn(bool isGameInBackground);
    /// Puts everything right.
    void end();

    /// The version of a book's tables that the school hands out.
    QString tableTag(int book) const { return _tableTags[book]; }

private:
    void jumpDate();
    void fillDisk();
    void freeDisk();
    void cutNetwork();
    void restoreNetwork();
    void changeLink();
    void changePupil();
    void publishBook(int id);

    Dice &_dice;
    Diary &_diary;
    World _world;
    bool _isCut = false;
    bool _isDiskTight = false;
    QMap<int, QString> _tableTags;
};
