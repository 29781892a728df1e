#pragma once

#include "lexorin/ini/BookData.h"
#include "lexorin/page/StarQuestion.h"
#include "lexorin/resource/RecordingPlayer.h"

/// The word card: one word large, with its picture, its recording and its star. It stores nothing itself.
class WordViewer : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A word list owns its card")
    Q_PROPERTY(QString english READ english NOTIFY changed)
    Q_PROPERTY(QString chinese READ chinese NOTIFY changed)
    Q_PROPERTY(QString picturePath MEMBER _picturePath NOTIFY changed)
    Q_PROPERTY(bool hasRecording MEMBER _hasRecording NOTIFY changed)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool starred READ isStarred NOTIFY changed)
public:
    using FavoriteChange = std::function<void(bool isFavorite)>;

    WordViewer();

    /// Shows a word. `callFavoriteChangeFunc` hears of each change of the star that the pupil confirms.
    void run(const VocabularyWord &word, bool isFavorite, FavoriteChange callFavoriteChangeFunc);
    /// In the background the recording holds where it stands, and the music stays muted until it plays on.
    void setInBackground(bool inBackground);

    QString english() const { return _word.text("English"); }
    QString chinese() const { return _word.text("Chinese"); }
    bool isPlaying() const { return _recording.isPlaying(); }
    bool isStarred() const { return _starQuestion.shown(0, _isFavorite); }

public slots:
    void playRecording();
    void toggleStar();
    void close();

signals:
    void changed();

private:
    VocabularyWord _word;
    QString _picturePath;
    QString _soundPath;
    bool _hasRecording = false;
    bool _isFavorite = false;
    FavoriteChange _callFavoriteChangeFunc;
    StarQuestion _starQuestion;
    RecordingPlayer _recording;
};
