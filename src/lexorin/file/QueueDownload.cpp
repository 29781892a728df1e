/*
 * Keeps jobs waiting until the worker is free, and starts the next each time the worker reports an
 * end.
 */
#include "lexorin/file/QueueDownload.h"

#include "common/debug/Debug.h"

#include <algorithm>

QueueDownload::QueueDownload() : _worker([this](const std::optional<QString> &error) { callQueueFinal(error); }) {}

void QueueDownload::addQueue(DownloadJob job)
{
    _waiting.push_back(std::move(job));
    startNext();
}

void QueueDownload::startNext()
{
    // A job whose `startToQueue` is false is passed over and keeps its place, without holding up
    // those behind it.
    const auto next = std::ranges::find_if(_waiting, &DownloadJob::startToQueue);
    if (_isWorkerBusy || next == _waiting.end()) return;
    DownloadJob job = std::move(*next);
    _waiting.erase(next);
    _isWorkerBusy = true;
    _worker.start(std::move(job));
}

void QueueDownload::callQueueFinal(const std::optional<QString> &error)
{
    if (error) Debug::trace(this, *error);
    _isWorkerBusy = false;
    startNext();
}
