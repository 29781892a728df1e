/*
 * Edits the log-in details directly in the store and starts the log-in from there. Typed text is
 * filtered by editAccount or editPassword and passed to edit, which saves both values together and
 * clears the callout. The getters read the store at each call, so emitting refreshed is enough to
 * bring the inputs into line. logIn starts the sequence with the stored values, and handOver
 * passes its result on as an event.
 */
#include "lexorin/page/Login.h"

#include "lexorin/ini/AppConfig.h"
#include "lexorin/ini/SOManager.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/page/LoginForm.h"
#include "lexorin/resource/AssetHolder.h"
#include "lexorin/resource/SoundResManager.h"

Login::Login(AssetHolder &main)
    : _main(main), _english(main.gafObject()["LoginEnglish"]), _rainbow(main.gafObject()["Rainbow"]),
      _logo(main.gafObject()["LoginLogo"]), _koala(main.gafObject()["Koala"])
{
    // The sequence gets a test for loaded main assets and a callback bound to this screen, which
    // is why tearDown destroys it.
    _sequence.emplace([&main] { return main.isLoadedMainAsset(); }, std::bind_front(&Login::handOver, this));
    // Without the remember setting, the form opens with the stored account but an empty password.
    if (!rememberPW()) edit(account(), {});
    // The stored password can also change without an edit here, and the input must then read it
    // again.
    connect(&SOManager::instance(), &SOManager::passwordRecalled, this, &Screen::refreshed);
}

void Login::refresh()
{
    for (Clip *clip : {_english, _rainbow, _logo, _koala})
        clip->playLooping();
    emit refreshed();
}

void Login::tearDown()
{
    for (Clip *clip : {_english, _rainbow, _logo, _koala})
        clip->stop();
    // logIn dereferences the sequence, so it must not be called after this.
    _sequence.reset();
}

QString Login::account() const
{
    return SOManager::instance().preference().account;
}

QString Login::password() const
{
    return SOManager::instance().preference().password;
}

bool Login::rememberPW() const
{
    return SOManager::instance().setting().rememberPW;
}

bool Login::canLogIn() const
{
    return LoginForm::isValidAccount(account()) && LoginForm::isValidPassword(password());
}

QString Login::accountPrompt() const
{
    return LangSet::instance().Login_Account_Hint();
}

QString Login::passwordPrompt() const
{
    return LangSet::instance().Login_PW_Hint();
}

QString Login::versionText() const
{
    return AppConfig::instance().versionText();
}

void Login::editAccount(const QString &text)
{
    const QString kept = LoginForm::keepTyped(account(), text);
    // When only refused characters came in, it is no edit, but the input must show its text again.
    if (kept == account())
        emit refreshed();
    else
        edit(kept, {});
}

void Login::editPassword(const QString &text)
{
    // Comparing the kept text with the stored one tells a real edit from refused input, which
    // leaves the callout as it was.
    const QString kept = LoginForm::keepTyped(password(), text);
    if (kept == password())
        emit refreshed();
    else
        edit(account(), kept);
}

void Login::enterAccount()
{
    const LangSet &lang = LangSet::instance();
    // A refused account gets one message when it is empty and another when it is malformed.
    if (LoginForm::isValidAccount(account()))
        emit accountAccepted();
    else
        showCallout({"account", account().isEmpty() ? lang.Login_Account_DoNotZero() : lang.Login_Account_MissMatch()});
}

void Login::enterPassword()
{
    const LangSet &lang = LangSet::instance();
    if (LoginForm::isValidPassword(password()))
        emit passwordAccepted();
    else
        showCallout({"password", password().isEmpty() ? lang.Login_PW_DoNotZero() : lang.Login_PW_MissMatch()});
}

void Login::toggleRememberPW()
{
    SoundResManager::instance().click();
    // Only the setting changes now; switching it off clears the password when the form is next
    // constructed.
    SOManager::instance().setting().rememberPW = !rememberPW();
    SOManager::instance().update();
    emit refreshed();
}

void Login::logIn()
{
    SoundResManager::instance().click();
    // Loading is requested before the sequence starts, because the sequence is given a test for
    // its completion.
    _main.loadMainAssets();
    _sequence->start(account(), password());
}

void Login::edit(const QString &account, const QString &password)
{
    SOManager &store = SOManager::instance();
    store.preference().account = account;
    store.preference().password = password;
    // One update covers both values, so a new account is not saved beside the old password.
    store.update();
    // An empty callout removes a complaint about the earlier text, and showCallout emits
    // refreshed, so no separate signal is needed.
    showCallout({});
}

void Login::showCallout(const CalloutState &callout)
{
    _callout = callout;
    emit refreshed();
}

void Login::handOver(const Credentials &pupil, const RemoteData &remoteData)
{
    // The credentials come from the sequence with the remote data, not from a new reading of the
    // store.
    send({.active = ACTIVE_LOGIN, .account = pupil.account, .password = pupil.pwd, .remoteData = remoteData});
}
