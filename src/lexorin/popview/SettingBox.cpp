/*
 * Flips the music and sound settings, opens the two links, and shows a brief callout after a flip.
 * Whether a switch is on is read from the stored settings each time, so this class holds no copy
 * that could disagree. Both toggles end in `applySwitch`, and both links in `openLink`.
 */
#include "lexorin/popview/SettingBox.h"

#include "lexorin/ini/AppConfig.h"
#include "lexorin/ini/SOManager.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/resource/SoundResManager.h"
#include "platform/device/Device.h"

namespace {
constexpr Millis CALLOUT_TIME = 2s;
}

void SettingBox::hide()
{
    closeCallout();
    lower();
}

bool SettingBox::musicOn() const
{
    // Any volume other than 1 counts as off, so the next toggle sets it to 1.
    return SOManager::instance().setting().musicVol == 1;
}

bool SettingBox::soundOn() const
{
    return SOManager::instance().setting().soundVol == 1;
}

void SettingBox::toggleMusic()
{
    const LangSet &lang = LangSet::instance();
    SOManager::instance().setting().musicVol = musicOn() ? 0 : 1;
    // `musicOn` is asked again after the flip, so the callout names the new state, not the old
    // one.
    applySwitch({"BTN-Music", musicOn() ? lang.Message_Music_Is_Open() : lang.Message_Music_Is_Close()});
}

void SettingBox::toggleSound()
{
    const LangSet &lang = LangSet::instance();
    SOManager::instance().setting().soundVol = soundOn() ? 0 : 1;
    applySwitch({"BTN-Sound", soundOn() ? lang.Message_Audio_Is_Open() : lang.Message_Audio_Is_Close()});
}

void SettingBox::openSocialPage()
{
    openLink(AppConfig::instance().socialURL());
}

void SettingBox::openWebsite()
{
    openLink(AppConfig::instance().websiteURL());
}

void SettingBox::close()
{
    SoundResManager::instance().click();
    hide();
}

void SettingBox::applySwitch(const CalloutState &callout)
{
    _callout = callout;
    _calloutEnd.start(CALLOUT_TIME, [this] { closeCallout(); });
    // Covers the callout and the switch alike, since the caller has already changed the setting.
    emit changed();
    SoundResManager::instance().click();
    SOManager::instance().update();
    SoundResManager::instance().updateVol();
}

void SettingBox::openLink(const QString &address)
{
    SoundResManager::instance().click();
    closeCallout();
    Device::instance().openUrl(QUrl(address));
}

void SettingBox::closeCallout()
{
    // Cancels the pending end, so that closing early leaves no timer to fire later.
    _calloutEnd.stop();
    _callout = {};
    emit changed();
}
