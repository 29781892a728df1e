#pragma once

#include "platform/clock/BackgroundTask.h"

#include <QJsonDocument>

/// Reads and parses one JSON file off the event loop. Destroying it, as its own result function may, ends the read.
class JSONFile {
public:
    enum class Result { Loaded, Missing, Corrupt };

    /// A larger file is not read and counts as corrupt. Parsed and imported, a table of short rows takes some forty
    /// times its size in memory at its peak; a book of 5,000 words has a vocabulary under 1 MiB.
    static constexpr qint64 LARGEST_FILE = qint64(4) << 20;

    JSONFile(QString filePath, std::function<void(Result)> resultFunc)
        : _filePath(std::move(filePath)), _resultFunc(std::move(resultFunc))
    {}
    Q_DISABLE_COPY_MOVE(JSONFile)

    /// Starts the read.
    void executive();
    /// The content, once it has loaded.
    const QJsonDocument &execObj() const { return _execObj; }

private:
    QString _filePath;
    std::function<void(Result)> _resultFunc;
    QJsonDocument _execObj;
    BackgroundTask _read;
};
