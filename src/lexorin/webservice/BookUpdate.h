#pragma once

#include "lexorin/file/DownloadZipManager.h"
#include "lexorin/webservice/Lifeline.h"
#include "lexorin/webservice/LoginAnswer.h"
#include "platform/clock/Timer.h"

/// The last stage of a log-in: installs the packs of a pupil's books that are missing or out of date, under the
/// progress pop-up. Media packs, being large, are fetched only if the pupil agrees to their size.
class BookUpdate {
public:
    /// Looks at the store and the disk to find the packs that are needed.
    explicit BookUpdate(const QList<LoginBookItem> &books);

    /// The books whose tables are among them.
    QList<ReloadJSONItem> reloadJSON() const;

    /// `done` may be called at once and may destroy this. It is never called after a "no" or a failed install.
    void start(std::function<void()> done);

private:
    struct Pack {
        PackKind kind;
        QString level;
        QString crc32;
        QString url;
    };

    void installSoon();
    void install();
    void onInstalled(InstallResult result);
    void showProgress(double fractionOfPack) const;

    /// The media packs, then the table packs.
    QList<Pack> _packs;
    double _mediaSize = 0;
    qsizetype _installed = 0;
    std::function<void()> _done;
    Timer _nextPack;
    Lifeline _lifeline;
};
