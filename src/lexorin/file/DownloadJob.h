#pragma once

#include <QString>

#include <functional>

/// One file to fetch. Any of the functions may be left empty; exactly one of the first two ends a started job.
struct DownloadJob {
    /// The URL up to and including its last "/", and the rest of it.
    QString downloadPath;
    QString fileName;
    /// For a book pack: its version tag.
    QString crc32;

    QString extraParam;
    QString savePath;
    /// The queue passes over a job until this is set.
    bool startToQueue = false;
    std::function<void(const DownloadJob &)> callBackFunc;
    std::function<void(const DownloadJob &)> errorFunc;
    std::function<void(const DownloadJob &, double ratio)> downloadPrecFunc;

    /// The record of the pack at `url`.
    static DownloadJob forPack(const QString &url, const QString &crc32)
    {
        DownloadJob job;
        job.downloadPath = url.left(url.lastIndexOf('/') + 1);
        job.fileName = url.mid(job.downloadPath.size());
        job.crc32 = crc32;
        return job;
    }
};
