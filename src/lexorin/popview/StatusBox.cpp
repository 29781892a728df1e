/*
 * Runs what the two status pop-ups have in common. `show` resets the marks and coins, lets the
 * subclass's `fill` set them from the current week table, and raises the pop-up. When a subclass
 * calls `playCoins`, the end of the clip leads to `endCoins`, which updates the total.
 */
#include "lexorin/popview/StatusBox.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/resource/SoundResManager.h"
#include "lexorin/ui/WeekFigures.h"
#include "platform/display/asset/ClipLibrary.h"

StatusBox::StatusBox(const ClipLibrary &clips, const QString &kind, int markCount)
    : PopUp("Lexorin/Popview"), _marks(makeMarks(clips, kind + "-Check", markCount, this)),
      _coins(*clips[kind + "-Coin"])
{
    connect(&_coins, &Clip::complete, this, &StatusBox::endCoins);
}

void StatusBox::show()
{
    reset();
    // `fill` may start a tick or the coins at once, so the reset has to come before it.
    if (WeekTable *week = SOManager::instance().currentWeekTable()) fill(*week);
    emit changed();
    raise();
}

void StatusBox::hide()
{
    reset();
    emit changed();
    lower();
}

void StatusBox::close()
{
    SoundResManager::instance().click();
    hide();
}

void StatusBox::setFigures(WeekTable::Figure reward, WeekTable::Figure total)
{
    _reward = figureText(reward);
    _total = figureText(total);
}

void StatusBox::playCoins(WeekTable::Figure WeekTable::*after)
{
    // Only which figure to read is kept; its value is fetched when the coins end.
    _totalAfterCoins = after;
    _coins.playOnce();
    SoundResManager::instance().controlOnceSound(SoundTag::COIN, SoundCommand::PLAY);
    emit changed();
}

void StatusBox::reset()
{
    // Asked before the rewind below, which stops the clip and would hide that its sound is still
    // due to be stopped.
    if (_coins.isPlaying()) SoundResManager::instance().controlOnceSound(SoundTag::COIN, SoundCommand::STOP);
    _coins.gotoAndStop(1);
    for (Mark *mark : _marks)
        mark->setLook(Mark::Look::Open);
}

void StatusBox::endCoins()
{
    SoundResManager::instance().controlOnceSound(SoundTag::COIN, SoundCommand::STOP);
    // Without a week table the total stays as it was.
    if (const WeekTable *week = SOManager::instance().currentWeekTable()) _total = figureText(week->*_totalAfterCoins);
    emit changed();
}
