/*
 * Shows a look by placing the clip's playhead: the first frame for open, the last for ticked.
 * `tick` plays from one to the other, and the clip's `complete` signal then settles the look and
 * reports back.
 */
#include "lexorin/ui/Mark.h"

#include "platform/display/asset/ClipLibrary.h"

Mark::Mark(Clip &clip, QObject *parent) : QObject(parent), _clip(clip)
{
    _clip.gotoAndStop(1);
    connect(&_clip, &Clip::complete, this, [this] {
        // Copied first, because `setLook` clears `_ticked`.
        const Clock::Call done = _ticked;
        setLook(Look::Ticked);
        if (done) done();
    });
}

void Mark::setLook(Look look)
{
    _look = look;
    _ticked = nullptr;
    _clip.gotoAndStop(look == Look::Ticked ? _clip.totalFrames() : 1);
    emit changed();
}

void Mark::tick(Clock::Call done)
{
    setLook(Look::Open);
    _ticked = std::move(done);
    _clip.playOnce();
}

QList<Mark *> makeMarks(const ClipLibrary &clips, const QString &prefix, int count, QObject *parent)
{
    QList<Mark *> marks;
    for (int i = 0; i < count; ++i)
        marks.append(new Mark(*clips[prefix + QString::number(i)], parent));
    return marks;
}

// With check-ins "1010" and `today` 3, day 1 is missed, but day 3 is still open, since today can
// yet be ticked.
Mark::Look dayLook(const QString &checkIns, int day, int today)
{
    if (day > today || day >= checkIns.size()) return Mark::Look::Open;
    if (day == today) return checkIns[day] == u'1' ? Mark::Look::Ticked : Mark::Look::Open;
    return checkIns[day] == u'0' ? Mark::Look::Missed : Mark::Look::Ticked;
}
