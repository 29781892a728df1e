#pragma once

#include "lexorin/ui/PopUp.h"
#include "platform/display/Clip.h"

/// The panel that ends a quiz: its figures, its stars, and a bear who cheers or consoles.
class ResultViewer : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The quiz owns its result pane")
    Q_PROPERTY(QString stage READ stage NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString rate READ rate NOTIFY changed)
    Q_PROPERTY(QString bestScore READ bestScore NOTIFY changed)
    Q_PROPERTY(QString score READ score NOTIFY changed)
    Q_PROPERTY(int stars READ stars NOTIFY changed)
    Q_PROPERTY(Clip *bear MEMBER _bear NOTIFY changed)
public:
    struct Result {
        QString stage;
        QString kind;
        /// In percent.
        int rate = 0;
        /// Before this play; none where no best score is kept.
        std::optional<double> bestScore;
        double score = 0;
    };

    ResultViewer() : PopUp("Lexorin/Page") {}

    /// Shows the pane, which stays up until `destroy`: its close button only calls `callCloseFunc`.
    void run(Result result, std::function<void()> callCloseFunc);
    /// Takes the pane down. A jingle that is cut short is not followed by the music.
    void destroy();

    QString stage() const { return _result.stage; }
    QString kind() const { return _result.kind; }
    QString rate() const { return QString::number(_result.rate) + '%'; }
    QString bestScore() const;
    QString score() const;
    int stars() const;

public slots:
    void close();

signals:
    void changed();

private:
    Result _result;
    std::function<void()> _callCloseFunc;
    Clip *_bear = nullptr;
};
