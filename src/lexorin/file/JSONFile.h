#pragma once

#include "platform/clock/BackgroundTask.h"

#include <QJsonDocument>

/// Reads and parses one JSON file off the event loop. Destroying it, as its own result function may, ends the read.
class JSONFile {
public:
    enum class Result { Loaded, Missing, Corrupt };

    /// A larger file is not read and counts as corrupt. Parsed, a table takes several times its size in memory; the
    /// sample books' tables are under 20 KB each.
    static constexpr qint64 LARGEST_FILE = qint64(16) << 20;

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
