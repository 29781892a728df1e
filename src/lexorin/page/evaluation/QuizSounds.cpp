#include "lexorin/page/evaluation/QuizSounds.h"

#include "lexorin/resource/SoundResManager.h"

namespace {

// The status is asked first because a stopped tag can be resumed too: the music of the quiz before would set in
// during this one's countdown.
void control(SoundStatus from, SoundCommand command)
{
    SoundResManager &sounds = SoundResManager::instance();
    for (const QString tag : {SoundTag::COUNTDOWN, SoundTag::TIME_UP, SoundTag::LAST_SECONDS, SoundTag::QUIZ_MUSIC}) {
        if (sounds.lookSoundStatus(tag) == from) sounds.controlOnceSound(tag, command);
    }
}

} // namespace

void QuizSounds::pause()
{
    control(SoundStatus::PLAY, SoundCommand::PAUSE);
}

void QuizSounds::resume()
{
    control(SoundStatus::PAUSE, SoundCommand::RESUME_BY_PROPS);
}

void QuizSounds::stop()
{
    control(SoundStatus::PLAY, SoundCommand::STOP);
    control(SoundStatus::PAUSE, SoundCommand::STOP);
}
