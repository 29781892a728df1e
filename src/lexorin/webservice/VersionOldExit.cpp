/*
 * Shows the notice of an outdated version, whose button opens the update link if its scheme is on
 * a fixed list and it does not end in a package suffix, then ends the game.
 */
#include "lexorin/webservice/VersionOldExit.h"

#include "common/utils/StringUtil.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/webservice/Notice.h"
#include "platform/device/Device.h"

namespace {

constexpr Millis EXIT_DELAY = 1s;

/// The link comes off the network, and a link of any other scheme could start any program on the device.
bool isWebOrAppStore(const QUrl &url)
{
    static const QStringList schemes{"http", "https", "market", "itms", "itmss", "itms-apps", "itms-appss"};
    return url.isValid() && schemes.contains(url.scheme());
}

bool isAndroidPackage(const QString &link)
{
    // "game.APK" gives "APK" after the last dot, and lower case makes it match.
    return link.section('.', -1).toLower() == u"apk";
}

} // namespace

void VersionOldExit::callVersionOld(const QString &appLink)
{
    const LangSet &lang = LangSet::instance();
    Notice{lang.Error_VersionOld_1_2(), lang.Error_VersionOld_2_2()}.show(
        _lifeline.guard([this, appLink] { openUpdateURL(StringUtil::trim(appLink)); }));
}

void VersionOldExit::openUpdateURL(const QString &link)
{
    if (link.isEmpty()) return;
    if (const QUrl url(link); isWebOrAppStore(url) && !isAndroidPackage(link)) Device::instance().openUrl(url);
    // Reached for every non-empty link, even one that was not opened. The timer is a member, so it
    // outlives this call.
    _exit.start(EXIT_DELAY, [] { Device::instance().exitApp(); });
}
