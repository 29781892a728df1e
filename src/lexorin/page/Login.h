#pragma once

#include "lexorin/page/Screen.h"
#include "lexorin/ui/CalloutState.h"
#include "lexorin/webservice/LoginSequence.h"
#include "platform/display/Clip.h"

/// The log-in form. The store always holds what the two inputs hold.
class Login : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root builds the screens")
    Q_PROPERTY(QString account READ account NOTIFY refreshed)
    Q_PROPERTY(QString password READ password NOTIFY refreshed)
    Q_PROPERTY(bool rememberPW READ rememberPW NOTIFY refreshed)
    Q_PROPERTY(bool canLogIn READ canLogIn NOTIFY refreshed)
    Q_PROPERTY(CalloutState callout MEMBER _callout NOTIFY refreshed)
    Q_PROPERTY(QString accountPrompt READ accountPrompt CONSTANT)
    Q_PROPERTY(QString passwordPrompt READ passwordPrompt CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(Clip *english MEMBER _english CONSTANT)
    Q_PROPERTY(Clip *rainbow MEMBER _rainbow CONSTANT)
    Q_PROPERTY(Clip *logo MEMBER _logo CONSTANT)
    Q_PROPERTY(Clip *koala MEMBER _koala CONSTANT)
public:
    explicit Login(AssetHolder &main);

    QString account() const;
    QString password() const;
    bool rememberPW() const;
    bool canLogIn() const;
    QString accountPrompt() const;
    QString passwordPrompt() const;
    QString versionText() const;

public slots:
    /// An input's new text. Characters that may not be typed are refused, and the input is told its text again;
    /// a change of the account also throws the typed password away.
    void editAccount(const QString &text);
    void editPassword(const QString &text);
    /// The enter key checks an input; it never starts the log-in.
    void enterAccount();
    void enterPassword();
    void toggleRememberPW();
    void logIn();

signals:
    void accountAccepted();
    void passwordAccepted();

private:
    void refresh() override;
    void tearDown() override;
    void edit(const QString &account, const QString &password);
    void showCallout(const CalloutState &callout);
    void handOver(const Credentials &pupil, const RemoteData &remoteData);

    AssetHolder &_main;
    Clip *_english;
    Clip *_rainbow;
    Clip *_logo;
    Clip *_koala;
    CalloutState _callout;
    std::optional<LoginSequence> _sequence;
};
