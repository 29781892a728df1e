#include "lexorin/file/DownloadZipManager.h"

#include "lexorin/file/FileUtil.h"
#include "lexorin/file/QueueDownload.h"
#include "lexorin/ini/AppConfig.h"

#include <QDir>

#include <algorithm>

namespace {

bool isBookID(const QString &level)
{
    return !level.isEmpty() && std::ranges::all_of(level, [](QChar digit) { return digit >= '0' && digit <= '9'; });
}

/// Tags and file names come from the server and become names of files.
bool isOneName(const QString &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

/// A marker is an empty file; a folder of that name, which a pack may bring, is none.
bool isMarker(const QString &path)
{
    return QFileInfo(path).isFile();
}

/// Whether a media pack's marker would stand where the book's tables or a unit's files go; letter case aside, as some
/// devices ignore it. Such a marker would keep every later table pack, or the unit's files, out.
bool isBooksOwnPlace(const QString &markerPath, const QString &tag)
{
    return tag.compare(u"JSON", Qt::CaseInsensitive) == 0 ||
           (tag.startsWith('U', Qt::CaseInsensitive) && QFileInfo(markerPath).isDir());
}

/// Where packs wait to be unzipped, and a refused one stays.
QString tempDir()
{
    return AppConfig::instance().dataDir() + "/temp";
}

/// A download that ended, whether its pack was refused or the game stopped before it was unzipped.
bool isWholeDownload(const QFileInfo &entry)
{
    return entry.isFile() && !entry.isSymLink() && !entry.fileName().endsWith(".part");
}

bool isUsable(const QString &level, const DownloadJob &pack)
{
    const QString scheme = QUrl(pack.downloadPath).scheme();
    return isBookID(level) && isOneName(pack.crc32) && isOneName(pack.fileName) &&
           (scheme == "http" || scheme == "https");
}

} // namespace

QString DownloadZipManager::ZipJob::targetDir() const
{
    const AppConfig &config = AppConfig::instance();
    return unzipID == PackKind::Tables ? config.tableDir(level) : config.bookDir(level);
}

void DownloadZipManager::ZipJob::report(InstallResult result) const
{
    const QString target = result == InstallResult::DownloadFault ? QString() : targetDir();
    if (callBack) callBack({result, po, unzipID, target, AppConfig::instance().bookDir(level)});
}

bool DownloadZipManager::isInstalled(const QString &level, const QString &tag)
{
    return isBookID(level) && isOneName(tag) && isMarker(AppConfig::instance().bookDir(level) + '/' + tag);
}

void DownloadZipManager::removeLeftovers()
{
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    bool isLastKept = false;
    for (const QFileInfo &entry : QDir(tempDir()).entryInfoList(all, QDir::Time)) {
        if (!isLastKept && isWholeDownload(entry)) {
            isLastKept = true;
        } else if (entry.isDir() && !entry.isSymLink()) {
            FileUtil::removeFolder(entry.filePath());
        } else {
            QFile::remove(entry.filePath());
        }
    }
}

void DownloadZipManager::startDownload(const QString &level, DownloadJob po, PackKind unzipID, ResultFunc callBack,
                                       bool isForceDownload)
{
    _queue.push_back({level, std::move(po), unzipID, std::move(callBack), isForceDownload});
    runQueue();
}

void DownloadZipManager::runQueue()
{
    while (!_current && !_queue.empty()) {
        ZipJob job = std::move(_queue.front());
        _queue.pop_front();
        if (!isUsable(job.level, job.po)) {
            job.report(InstallResult::DownloadFault);
        } else if (!job.isForceDownload && isInstalled(job.level, job.po.crc32)) {
            reportProgress(InstallPhase::Exist, job.po.crc32, 1);
            job.report(InstallResult::Complete);
        } else {
            _current = std::move(job);
            download();
        }
    }
}

void DownloadZipManager::download()
{
    const AppConfig &config = AppConfig::instance();
    QDir().mkpath(config.bookDir(_current->level));
    _downloadPercent = 0;
    // No job holds anything there now: a pack refused before this one goes too.
    FileUtil::removeFolder(tempDir());
    _current->po.savePath = tempDir() + '/' + _current->po.fileName;

    DownloadJob job = _current->po;
    job.extraParam.clear();
    job.startToQueue = true;
    job.callBackFunc = [this](const DownloadJob &) { unzip(); };
    job.errorFunc = [this](const DownloadJob &) { end(InstallResult::DownloadFault); };
    job.downloadPrecFunc = [this](const DownloadJob &, double ratio) { onDownloadProgress(ratio); };
    QueueDownload::instance().addQueue(std::move(job));
}

void DownloadZipManager::onDownloadProgress(double ratio)
{
    const int percent = int(ratio * 100);
    if (std::exchange(_downloadPercent, percent) != percent)
        reportProgress(InstallPhase::Down, _current->po.crc32, percent / 200.0);
}

void DownloadZipManager::unzip()
{
    const QString target = _current->targetDir();
    // Judged before the old tables go, so that a zip which is refused leaves everything as it was.
    auto extraction = Extraction::prepare(_current->po.savePath, target);
    if (!extraction) return end(InstallResult::UnzipError);
    if (_current->unzipID == PackKind::Tables) FileUtil::removeFolder(target);

    const Unzipper::Handlers handlers{
        .progress = [this](double done) { reportProgress(InstallPhase::Unzip, _current->po.crc32, 0.5 + done / 2); },
        .ended = [this](bool succeeded) { onUnzipped(succeeded); }};
    if (AppConfig::instance().deviceID() == AppConfig::desktopDeviceID())
        Unzipper::runNow(std::move(*extraction), handlers);
    else
        _unzipper.startInBackground(std::move(*extraction), handlers);
}

void DownloadZipManager::onUnzipped(bool succeeded)
{
    if (!succeeded) return end(InstallResult::UnzipError);

    QFile::remove(_current->po.savePath);
    // Should the marker fail, the pack is still whole; it is only fetched once more. Its name is the marker's, so a
    // folder of the pack that bears it gives way, unless it is one that the book reads.
    const QString marker = _current->targetDir() + '/' + _current->po.crc32;
    const bool isBooks = _current->unzipID == PackKind::Media && isBooksOwnPlace(marker, _current->po.crc32);
    if (!isMarker(marker) && !isBooks) {
        FileUtil::removeFolder(marker);
        FileUtil::write(marker, {});
    }
    end(InstallResult::Complete);
}

void DownloadZipManager::end(InstallResult result)
{
    _current->report(result);
    _current.reset();
    runQueue();
}

void DownloadZipManager::reportProgress(InstallPhase phase, const QString &tag, double fraction) const
{
    // A copy, since the function may replace itself.
    if (const ProgressFunc report = _callPercFunc) report(phase, tag, fraction);
}
