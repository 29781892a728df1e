#pragma once

#include "common/utils/Service.h"
#include "lexorin/file/DownloadJob.h"
#include "lexorin/file/Unzipper.h"

#include <deque>
#include <optional>

/// A media pack is unzipped into the book's folder, a table pack into its "JSON" folder.
enum class PackKind { Media, Tables };
enum class InstallResult { Complete, UnzipError, DownloadFault };
enum class InstallPhase { Exist, Down, Unzip };

/// How one install ended.
struct InstallReport {
    InstallResult result;
    DownloadJob po;
    PackKind unzipID;
    /// Empty after a `DownloadFault`.
    QString targetDir;
    QString bookDir;
};

/// Installs book packs, one at a time in the order of asking. Needs `AppConfig` and `QueueDownload`.
class DownloadZipManager : public Service<DownloadZipManager> {
public:
    using ResultFunc = std::function<void(const InstallReport &)>;
    /// The download fills the first half of `fraction`, the unzip the second.
    using ProgressFunc = std::function<void(InstallPhase phase, const QString &tag, double fraction)>;

    DownloadZipManager() = default;

    /// `level` is the book id. A pack that is installed already (unless forced) or that has an unusable name or URL
    /// is reported before this returns, when no other is under way.
    void startDownload(const QString &level, DownloadJob po, PackKind unzipID, ResultFunc callBack,
                       bool isForceDownload = false);
    /// One function for all packs; may be empty.
    void setCallPercFunc(ProgressFunc callPercFunc) { _callPercFunc = std::move(callPercFunc); }

    /// Whether the book's folder holds the marker of this version of its media pack.
    static bool isInstalled(const QString &level, const QString &tag);
    /// For the launch: empties the folder of downloads but for the last whole one, which stays until the next
    /// download so that a refused pack can be looked at. What a download stopped by a kill left goes. Each download
    /// empties the folder before it starts, and so a download that ends leaves at most its own file there.
    static void removeLeftovers();

private:
    struct ZipJob {
        QString level;
        DownloadJob po;
        PackKind unzipID;
        ResultFunc callBack;
        bool isForceDownload;

        QString targetDir() const;
        void report(InstallResult result) const;
    };

    void runQueue();
    void download();
    void onDownloadProgress(double ratio);
    void unzip();
    void onUnzipped(bool succeeded);
    void end(InstallResult result);
    void reportProgress(InstallPhase phase, const QString &tag, double fraction) const;

    std::deque<ZipJob> _queue;
    std::optional<ZipJob> _current;
    int _downloadPercent = 0;
    ProgressFunc _callPercFunc;
    Unzipper _unzipper;
};
