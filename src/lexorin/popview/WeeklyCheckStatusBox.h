#pragma once

#include "lexorin/popview/StatusBox.h"

/// Shows the three weekly tasks after the progress in them has changed: ticks the newly met ones in turn, and drops
/// the coins when all are met.
class WeeklyCheckStatusBox : public StatusBox, public Service<WeeklyCheckStatusBox> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one weekly status pop-up")
    Q_PROPERTY(QStringList targets MEMBER _targets NOTIFY changed)
    Q_PROPERTY(QStringList progress MEMBER _progress NOTIFY changed)
public:
    explicit WeeklyCheckStatusBox(const ClipLibrary &clips) : StatusBox(clips, "Weekly", 3) {}

    /// Shows the pop-up if the week table says that it is due, and notes that it no longer is.
    void showIfDue();

    /// Which tasks were met before and after the latest update: "0" or "1" for level, score and star.
    void setStatuses(const QString &before, const QString &after);
    QString beforeStatus() const { return _beforeStatus; }
    QString afterStatus() const { return _afterStatus; }

private:
    void fill(WeekTable &week) override;
    void playNext();

    QString _beforeStatus = "000";
    QString _afterStatus = "000";
    QList<Mark *> _newlyMet;
    QStringList _targets = QStringList(3);
    QStringList _progress = QStringList(3);
};
