/*
 * Loads one JSON file on a background task and hands the outcome back through the result function.
 */
#include "lexorin/file/JSONFile.h"

#include <QFile>

namespace {

struct Outcome {
    JSONFile::Result result;
    QJsonDocument content;
};

Outcome load(const QString &path)
{
    QFile file(path);
    if (!file.exists()) return {JSONFile::Result::Missing, {}};
    const bool isReadable = file.size() <= JSONFile::LARGEST_FILE && file.open(QIODevice::ReadOnly);
    // The limit on the read holds even if the file has grown since its size was checked.
    const auto content = isReadable ? QJsonDocument::fromJson(file.read(JSONFile::LARGEST_FILE)) : QJsonDocument();
    return {content.isNull() ? JSONFile::Result::Corrupt : JSONFile::Result::Loaded, content};
}

} // namespace

void JSONFile::executive()
{
    _read.start([path = _filePath] { return load(path); },
                [this, report = _resultFunc](Outcome outcome) {
                    // Stored before the report, whose function may read `execObj` or destroy this
                    // object; so nothing follows it.
                    _execObj = std::move(outcome.content);
                    report(outcome.result);
                });
}
