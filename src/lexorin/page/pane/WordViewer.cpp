/*
 * Shows one word on a card, plays its recording and lets its star be changed. `run` works out the
 * picture and sound paths from the word's own fields, and the other methods rely on what it
 * stored. A changed star is kept here and passed on to the caller's callback.
 */
#include "lexorin/page/pane/WordViewer.h"

#include "lexorin/ini/AppConfig.h"
#include "lexorin/resource/SoundTag.h"

#include <QFileInfo>

WordViewer::WordViewer() : PopUp("Lexorin/Page"), _recording({SoundTag::MENU_MUSIC})
{
    // `starred` is read through the star question, so a change there has to count as a change of
    // the card.
    connect(&_starQuestion, &StarQuestion::changed, this, &WordViewer::changed);
}

void WordViewer::run(const VocabularyWord &word, bool isFavorite, FavoriteChange callFavoriteChangeFunc)
{
    const AppConfig &config = AppConfig::instance();
    _word = word;
    _picturePath = config.parsePNGPath(word.text("Book"), word.text("Unit"), word.text("Picture"));
    _soundPath = config.parseMP3Path(word.text("Book"), word.text("Unit"), word.text("Sound"));
    _hasRecording = QFileInfo(_soundPath).isFile();
    _isFavorite = isFavorite;
    _callFavoriteChangeFunc = std::move(callFavoriteChangeFunc);
    emit changed();
    raise();
}

void WordViewer::setInBackground(bool inBackground)
{
    inBackground ? _recording.suspend() : _recording.resume();
    emit changed();
}

void WordViewer::playRecording()
{
    _recording.play(_soundPath, [this] { emit changed(); });
    emit changed();
}

void WordViewer::toggleStar()
{
    _recording.stop();
    _starQuestion.ask(0, english(), _isFavorite, [this] {
        _isFavorite = !_isFavorite;
        emit changed();
        // The flag is already flipped, so the callback gets the new state. It runs from a copy
        // because it may call `run`, which overwrites the member.
        if (const FavoriteChange callback = _callFavoriteChangeFunc) callback(_isFavorite);
    });
}

void WordViewer::close()
{
    _recording.stop();
    _picturePath.clear();
    emit changed();
    lower();
}
