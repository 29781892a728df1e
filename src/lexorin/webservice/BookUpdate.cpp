/*
 * Lists the packs that differ from the store or the disk, then installs them one at a time.
 * `installSoon` starts a timer, `install` hands the pack at `_installed` to the installer, and
 * `onInstalled` counts it and goes round again. When the count reaches the end of the list,
 * `_done` is called; a failure breaks the chain.
 */
#include "lexorin/webservice/BookUpdate.h"

#include "common/utils/StringUtil.h"
#include "lexorin/ini/SOManager.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/popview/DialogBox.h"
#include "lexorin/popview/ProgressBox.h"

BookUpdate::BookUpdate(const QList<LoginBookItem> &books)
{
    const std::map<int, BookData> &stored = SOManager::instance().bookData();
    QList<Pack> tablePacks;
    for (const LoginBookItem &book : books) {
        const QString level = QString::number(book.level_indx);
        const auto known = stored.find(book.level_indx);
        const bool isNew = known == stored.end();
        if (isNew || known->second.jsoncrc32 != book.json_crc32)
            tablePacks.append({PackKind::Tables, level, book.json_crc32, book.json_url});
        // A book that is not in the store has its media fetched whatever is on the disk.
        if (isNew || !DownloadZipManager::isInstalled(level, book.media_crc32)) {
            _packs.append({PackKind::Media, level, book.media_crc32, book.media_url});
            _mediaSize += book.media_size;
        }
    }
    // Media packs go first, so `start` can tell from the first pack alone whether there is a
    // download to ask about.
    _packs += tablePacks;
}

// Installing never shortens `_packs`, so the answer is the same before, during and after the
// update.
QList<ReloadJSONItem> BookUpdate::reloadJSON() const
{
    QList<ReloadJSONItem> items;
    for (const Pack &pack : _packs)
        if (pack.kind == PackKind::Tables) items.append({pack.level, pack.crc32});
    return items;
}

void BookUpdate::start(std::function<void()> done)
{
    if (_packs.isEmpty()) return done();
    _done = std::move(done);
    if (_packs.first().kind == PackKind::Tables) return installSoon();

    const LangSet &lang = LangSet::instance();
    // `_done` is already stored, but a "no" has no handler, so nothing more happens.
    DialogBox::instance().showByAsk(lang.Message_Title_Hint(),
                                    StringUtil::printf(lang.Login_Check_Download_Data(), _mediaSize),
                                    _lifeline.guard([this] { installSoon(); }), {});
}

// Not at once, so that `done`, which may end the log-in screen, never runs inside the installer's own callback.
void BookUpdate::installSoon()
{
    showProgress(0);
    _nextPack.start(0ms, [this] { install(); });
}

void BookUpdate::install()
{
    if (_installed == _packs.size()) {
        ProgressBox::instance().hide();
        // Taken out of the member before the call, as `done` may destroy this object.
        return std::exchange(_done, nullptr)();
    }
    const Pack &pack = _packs.at(_installed);
    DownloadZipManager &installer = DownloadZipManager::instance();
    installer.setCallPercFunc(
        _lifeline.guard([this](InstallPhase, const QString &, double fraction) { showProgress(fraction); }));
    installer.startDownload(pack.level, DownloadJob::forPack(pack.url, pack.crc32), pack.kind,
                            _lifeline.guard([this](const InstallReport &report) { onInstalled(report.result); }),
                            pack.kind == PackKind::Tables);
}

void BookUpdate::onInstalled(InstallResult result)
{
    // The installer is shared, so the progress callback is withdrawn after each pack, whatever the
    // result.
    DownloadZipManager::instance().setCallPercFunc({});
    if (result == InstallResult::Complete) {
        ++_installed;
        return installSoon();
    }
    // `_installed` stays at the pack that failed, and `_done` is not called.
    const LangSet &lang = LangSet::instance();
    ProgressBox::instance().hide();
    DialogBox::instance().showByConfirm(lang.Message_Title_Warn(), lang.Error_Network_Disconnect());
}

void BookUpdate::showProgress(double fractionOfPack) const
{
    // Each pack counts the same whatever its size: with one of four installed and the next half
    // done, this shows (1 + 0.5) / 4 = 0.375. The divisor is not 0, because `start` returns early
    // for an empty list.
    ProgressBox::instance().show(LangSet::instance().Login_Data_Updating(),
                                 (double(_installed) + fractionOfPack) / double(_packs.size()));
}
