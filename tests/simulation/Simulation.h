#pragma once

#include "simulation/BadNetwork.h"
#include "simulation/Disk.h"
#include "simulation/Ledger.h"
#include "simulation/Mishaps.h"
#include "simulation/Watchdog.h"
#include "support/Journey.h"

/// Some weeks in the life of one device that three pupils share. The seed decides all of it.
class Simulation final : public Journey {
public:
    explicit Simulation(quint32 seed);

    /// Plays the weeks, then stops the faults and lets each pupil log in. Throws at the first broken promise.
    void TestBody() override;
    const Diary &diary() const { return _diary; }

private:
    void takeTurn();
    void actAsPupil();
    void tryToLogIn();
    void settle();

    /// Lets up to `limit` pass, and says whether it stopped early, a few events after something of note.
    bool passTime(Millis limit);
    /// Called between any two events of the game.
    void observe();
    void observeQuiz();
    void checkPromises();
    Reply answerAsSchool(const SentRequest &request);

    void killAndRestart();
    void kill();
    /// Up to the log-in screen, and not always at the first attempt.
    void launch();
    void setInBackground(bool inBackground);
    void inspectDisk() const;

    Dice _dice;
    Diary _diary;
    QList<Pupil> _pupils;
    Disk _disk;
    BadNetwork _badNetwork;
    Ledger _ledger;
    Watchdog _watchdog;
    Mishaps _mishaps;

    /// The account that last asked to log in, and the account of each token.
    QString _atDevice;
    QHash<QByteArray, QString> _tokenOwners;
    /// Describes a request that carried another pupil's token; it is not thrown through the game that sent it.
    QString _misdirected;
    /// The screen, then the pop-ups.
    QStringList _scene;
    /// The quiz under way, from its first question to its result.
    std::optional<Play> _play;
    bool _inBackground = false;
};
