#pragma once

#include <QStringList>

#include <map>

/// The result of one finished quiz.
struct LevelReport {
    /// The book id.
    int level_indx = 0;
    /// The level within the book; 0 for the retry quiz.
    int game_indx = 0;
    /// When the first question was shown, "yyyy-MM-dd HH:mm:ss".
    QString date;
    /// Two items for each answer: the word's `VocabularyNo` and the question type's code.
    QStringList correct;
    QStringList wrong;
    /// In percent.
    int rate = 0;
    /// In seconds.
    double time = 0;
    double score = 0;
    /// The level, when this play passed it for the first time; else -1.
    int levelPass = -1;
    /// This play set a best score or a best rate.
    bool levelDetailUpdate = false;

    bool operator==(const LevelReport &) const = default;
};

/// One play, queued for the usage history.
struct UsageHistoryEntry {
    int bookIndex = 0;
    int levelIndex = 0;
    double time = 0;
    QString date;
    /// A fraction from 0 to 1.
    double rate = 0;
    QStringList correct;
    QStringList wrong;

    bool operator==(const UsageHistoryEntry &) const = default;
};

/// The best result of one level among the plays that have not been sent.
struct LevelDetailEntry {
    double score = 0;
    /// In percent.
    double rate = 0;

    bool operator==(const LevelDetailEntry &) const = default;
};

/// One played level, as it counts for the weekly tasks.
struct EvaluationSuccessItem {
    /// Book id, "-", level.
    QString levelID;
    QString date;
    int year = 0;
    int week = 0;
    QString score;
    bool fullstar = false;

    bool operator==(const EvaluationSuccessItem &) const = default;
};

/// What one account still has to send to the school.
struct WaitUpload {
    /// Ticks of the usage clock by local date, "yyyy-MM-dd".
    std::map<QString, int> usageTime;
    /// The highest passed level by book id.
    std::map<int, int> LevelOverview;
    /// By book id, "_", level.
    std::map<QString, LevelDetailEntry> LevelDetail;
    QList<UsageHistoryEntry> UsageHistory;
    /// Reports that have not yet been folded into the three members above.
    QList<LevelReport> tempUsageHistory;
    /// Played levels that no weekly job has yet moved to `EvaluationSuccess`.
    QList<EvaluationSuccessItem> tempEvaluationSuccess;
    QList<EvaluationSuccessItem> EvaluationSuccess;

    bool operator==(const WaitUpload &) const = default;
};
