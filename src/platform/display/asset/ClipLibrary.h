#pragma once

#include "platform/clock/BackgroundTask.h"
#include "platform/display/Clip.h"

/// Ready clips by name, converted from animation bundles. It owns them; screens and pop-ups only borrow.
class ClipLibrary {
public:
    using Progress = std::function<void(double ratio)>;

    /// Converts the bundles one by one off the loop, each into a clip of the file's base name, and reports after
    /// each; the last report is exactly 1. A missing or damaged bundle ends the program.
    void convert(const QStringList &bundlePaths, Progress progress);
    /// Adds an independent clip of the same animation.
    void copy(const QString &name, const QString &copyName);
    /// Releases every clip and abandons a running conversion.
    void clear();

    /// Null if there is no such clip.
    Clip *operator[](const QString &name) const;

private:
    void convertFrom(qsizetype index, const QStringList &bundlePaths, Progress progress);

    std::map<QString, std::unique_ptr<Clip>> _clips;
    BackgroundTask _conversion;
};
