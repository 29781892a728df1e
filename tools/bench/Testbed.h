#pragma once

#include "school/server/SchoolServer.h"
#include "support/TestBook.h"

#include <QTemporaryDir>

/// What the measured processes run against: a scratch folder, and a school on loopback with nine books.
class Testbed {
public:
    static inline const Pupil PUPIL{"amy001", "apple123", "林小美", "Amy"};
    static constexpr int BOOK_COUNT = 9;
    static constexpr int LEVELS = 20;

    /// 4,500 questions of all nine types. Book 1, which is played, has 5,000 words besides.
    static TestBook book(int id);

    Testbed();

    /// Writes a settings file whose store lies in the scratch folder, and gives its path.
    QString config(const QString &storeName) const;
    /// Runs this program for one part of the work, serving it meanwhile, and gives what it printed.
    static QByteArray runPart(const QString &part, const QString &config);

private:
    QTemporaryDir _folder;
    SchoolServer _school;
};
