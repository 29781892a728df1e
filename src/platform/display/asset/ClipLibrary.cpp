/*
 * Reads animation bundles into clips one at a time, each result starting the next, and finds the
 * clips by their bundles' base names. `clear` cancels the running conversion and destroys the
 * clips, so pointers from the lookup must not outlive it.
 */
#include "platform/display/asset/ClipLibrary.h"

#include "platform/display/asset/DamagedAsset.h"

#include <QFileInfo>

void ClipLibrary::convert(const QStringList &bundlePaths, Progress progress)
{
    convertFrom(0, bundlePaths, std::move(progress));
}

void ClipLibrary::convertFrom(qsizetype index, const QStringList &bundlePaths, Progress progress)
{
    const QString &path = bundlePaths[index];
    _conversion.start([path] { return Animation::read(path); },
                      [=, this, progress = std::move(progress)](std::shared_ptr<Animation> animation) {
                          if (!animation) exitOnDamagedAsset(path);
                          _clips[QFileInfo(path).baseName()] = std::make_unique<Clip>(std::move(animation));
                          // Started before the report, so that a `progress` that calls `clear`
                          // cancels this next conversion as well.
                          if (index + 1 < bundlePaths.size()) convertFrom(index + 1, bundlePaths, progress);
                          progress(double(index + 1) / double(bundlePaths.size()));
                      });
}

void ClipLibrary::copy(const QString &name, const QString &copyName)
{
    // `at` throws if there is no clip of that name, so the original has to be converted first.
    _clips[copyName] = _clips.at(name)->copy();
}

void ClipLibrary::clear()
{
    _conversion.cancel();
    _clips.clear();
}

Clip *ClipLibrary::operator[](const QString &name) const
{
    const auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : it->second.get();
}
