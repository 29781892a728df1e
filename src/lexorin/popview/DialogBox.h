#pragma once

#include "lexorin/ui/PopUp.h"

using DialogCallback = std::function<void()>;

/// The one modal dialog: a question, a notice or the quiz's pause panel. A new one replaces the open one, whose
/// callbacks are then never called. A callback may be empty, and may itself open the next dialog.
class DialogBox : public PopUp, public Service<DialogBox> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one dialog")
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
public:
    enum class Kind { Question, Notice, Pause };
    Q_ENUM(Kind)

    DialogBox() : PopUp("Lexorin/Popview") {}

    void showByAsk(const QString &header, const QString &content, DialogCallback callYesFunc,
                   DialogCallback callNoFunc = {});
    void showByConfirm(const QString &header, const QString &content, DialogCallback callYesFunc = {});
    void showByPause(DialogCallback exit, DialogCallback carryOn);
    /// Closes whatever is open and calls no callback.
    void hide();
    /// Warms the dialog up; only the first call does anything.
    void fake();

    Kind kind() const { return _dialog.kind; }
    QString title() const { return _dialog.title; }
    QString text() const { return _dialog.text; }

public slots:
    /// Yes, a notice's one button, or leaving the quiz.
    void accept() { answer(&Dialog::yes); }
    /// No, or continuing the quiz.
    void decline() { answer(&Dialog::no); }

signals:
    void changed();
    /// The open dialog went away: answered, hidden or replaced. Comes before the answer's callback.
    void closed();

private:
    struct Dialog {
        Kind kind = Kind::Question;
        QString title;
        QString text;
        DialogCallback yes;
        DialogCallback no;
    };

    void open(Dialog dialog);
    void answer(DialogCallback Dialog::*button);

    Dialog _dialog;
};
