#pragma once

#include "simulation/Diary.h"
#include "simulation/Dice.h"
#include "support/FakeNetwork.h"

/// Decides what goes wrong with each request. It never tells a lie that no game could see through, such as an "OK" for
/// records that the school did not get, or one plausible score in place of another.
class BadNetwork {
public:
    /// `school` gives the true reply. Hostile packs and tags aim at `outside`, the folder around the storage folder.
    BadNetwork(Dice &dice, Diary &diary, FakeNetwork::Responder school, QString outside);

    /// Draws how often requests fail from now on.
    void changeWeather();
    std::optional<Fault> faultFor(const SentRequest &request);

private:
    struct Kind {
        const char *name;
        int weight;
        std::function<Fault()> make;
    };

    QList<Kind> transportFaults();
    QList<Kind> answerFaults(const SentRequest &request);
    QList<Kind> packFaults(const SentRequest &request);

    QByteArray truncated(const QByteArray &bytes);
    QByteArray flipped(QByteArray bytes);
    QJsonValue mangled(const QJsonValue &value);
    QByteArray hostilePack();
    QByteArray packWithCorruptTable();

    Dice &_dice;
    Diary &_diary;
    FakeNetwork::Responder _school;
    QString _outside;
    double _faultRate = 0;
    /// Trouble often lasts, and only then does the game run out of resends.
    std::optional<Fault> _lasting;
    int _lastsFor = 0;
};
