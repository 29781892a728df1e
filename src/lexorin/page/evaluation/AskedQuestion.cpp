/*
 * Holds the question on show and prepares what its type calls for: picture, recording, text and
 * options. `ask` replaces all of this before it sends any signal, and `close` later records the
 * answer without clearing the question, so it can stay in view.
 */
#include "lexorin/page/evaluation/AskedQuestion.h"

#include "lexorin/ini/AppConfig.h"
#include "lexorin/resource/SoundTag.h"
#include "platform/clock/Random.h"

namespace {

QString picturePath(const Question &question, const QString &file)
{
    return AppConfig::instance().parsePNGPath(question.text("Book"), question.text("Unit"), file);
}

QString playableRecordingPath(const Question &question)
{
    const QString path =
        AppConfig::instance().parseMP3Path(question.text("Book"), question.text("Unit"), question.text("Sound"));
    // A recording that cannot be played is treated like none, as an empty path.
    return Sound::stream(path).isPlayable() ? path : QString();
}

} // namespace

AskedQuestion::AskedQuestion() : _recording({SoundTag::QUIZ_MUSIC, SoundTag::LAST_SECONDS}) {}

void AskedQuestion::ask(const Question &question, bool shuffleOptions)
{
    stopRecording();
    // `value()` throws on an unknown type name, before any of the fields below has changed.
    _presentation = presentationOf(questionTypeNamed(question.text("Type")).value());
    _picturePath = showsPicture() ? picturePath(question, question.text("Picture")) : QString();
    _recordingPath = showsSoundButton() ? playableRecordingPath(question) : QString();
    _text = showsText() ? question.text("Quest") : QString();
    _options = arrangeOptions(question, shuffleOptions, Random::instance());
    // Here the choices are file names, so each is turned into a full path in the slot it was
    // given.
    if (hasPictureOptions()) {
        for (QString &choice : _options.choices)
            choice = picturePath(question, choice);
    }
    _isOpen = true;
    _chosenSlot = NO_SLOT;
    emit asked();
    emit answerChanged();

    // Comes last, so the receivers of both signals have the new question before its sound starts.
    if (hasRecording()) playRecording();
}

void AskedQuestion::close(int chosenSlot)
{
    _isOpen = false;
    _chosenSlot = chosenSlot;
    emit answerChanged();
}

void AskedQuestion::playRecording()
{
    _recording.play(_recordingPath, [this] { emit heard(); });
}
