#pragma once

#include "lexorin/file/Downloader.h"

#include <deque>

/// Hands download jobs to the one worker, in the order of adding.
class QueueDownload : public Service<QueueDownload> {
public:
    QueueDownload();

    /// May be called from a job's own functions; the new job then starts as soon as that one has ended.
    void addQueue(DownloadJob job);

private:
    void startNext();
    void callQueueFinal(const std::optional<QString> &error);

    std::deque<DownloadJob> _waiting;
    Downloader _worker;
    bool _isWorkerBusy = false;
};
