#pragma once

#include "lexorin/quiz/Presentation.h"
#include "lexorin/resource/RecordingPlayer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The question on the screen: what it shows, its recording, and the option that the pupil has chosen.
class AskedQuestion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The quiz owns its question")
    Q_PROPERTY(bool showsPicture READ showsPicture NOTIFY asked)
    Q_PROPERTY(bool showsSoundButton READ showsSoundButton NOTIFY asked)
    Q_PROPERTY(bool showsText READ showsText NOTIFY asked)
    Q_PROPERTY(bool showsCaption READ showsCaption NOTIFY asked)
    Q_PROPERTY(bool hasPictureOptions READ hasPictureOptions NOTIFY asked)
    Q_PROPERTY(bool hasRecording READ hasRecording NOTIFY asked)
    Q_PROPERTY(QString picturePath MEMBER _picturePath NOTIFY asked)
    Q_PROPERTY(QString text MEMBER _text NOTIFY asked)
    /// By slot: the labels of word options, or the paths of picture options. Empty before the first question.
    Q_PROPERTY(QStringList options READ options NOTIFY asked)
    /// Whether the options take a tap.
    Q_PROPERTY(bool open READ isOpen NOTIFY answerChanged)
    /// Negative while no option has been tapped.
    Q_PROPERTY(int chosenSlot MEMBER _chosenSlot NOTIFY answerChanged)
public:
    static constexpr int NO_SLOT = -1;

    AskedQuestion();

    /// Shows a question and plays its recording, if it has one.
    void ask(const Question &question, bool shuffleOptions);
    /// Takes no more taps. `chosenSlot` is `NO_SLOT` when the time has run out.
    void close(int chosenSlot);

    void playRecording();
    void stopRecording() { _recording.stop(); }

    void pause() { _recording.suspend(); }
    void resume() { _recording.resume(); }

    bool showsPicture() const { return _presentation.picture; }
    bool showsSoundButton() const { return _presentation.recording; }
    bool showsText() const { return _presentation.text; }
    bool showsCaption() const { return _presentation.caption; }
    bool hasPictureOptions() const { return _presentation.pictureOptions; }
    /// False also for a recording that is missing or cannot be decoded.
    bool hasRecording() const { return !_recordingPath.isEmpty(); }
    QStringList options() const { return _options.choices; }
    bool isOpen() const { return _isOpen; }
    bool isAnsweredRight() const { return _chosenSlot == _options.rightSlot; }

signals:
    void asked();
    void answerChanged();
    /// The recording has played to its end.
    void heard();

private:
    Presentation _presentation;
    QString _picturePath;
    QString _recordingPath;
    QString _text;
    Options _options;
    bool _isOpen = false;
    int _chosenSlot = NO_SLOT;
    RecordingPlayer _recording;
};
