#pragma once

#include "lexorin/popview/StatusBox.h"

/// Greets the day's check-in: ticks today's mark, then drops the coins. Closing it leads on to the weekly status
/// pop-up when that is due.
class DailyCheckStatusBox : public StatusBox, public Service<DailyCheckStatusBox> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one daily status pop-up")
public:
    explicit DailyCheckStatusBox(const ClipLibrary &clips) : StatusBox(clips, "Daily", 7) {}

    void close() override;

private:
    void fill(WeekTable &week) override;
};
