#include "lexorin/resource/QuestionResManager.h"

#include "lexorin/resource/AssetPath.h"
#include "lexorin/resource/SheetScale.h"
#include "platform/display/asset/DamagedAsset.h"

namespace {

/// Besides the bundles, the progress counts the two answer sounds and the atlas.
constexpr int OTHER_FILES = 3;

void loadSound(BackgroundTask &task, Sound &sound, const QString &name, Clock::Call loaded)
{
    task.start([path = packagedSoundPath(name)] { return Sound::preload(path); },
               [&sound, name, loaded = std::move(loaded)](const Sound &read) {
                   if (!read.isPlayable()) exitOnDamagedAsset(packagedSoundPath(name));
                   sound = read;
                   loaded();
               });
}

QStringList bundlePaths()
{
    QStringList paths;
    for (const QString name :
         {"RightAnime", "WrongAnime", "Bear-Happy", "Bear-Sad", "Bear-TimeEnough", "Bear-TimeNotEnough"})
        paths << assetPath("QUESTION-GAF/" + name + ".zip");
    return paths;
}

} // namespace

// The files load side by side off the loop, and a bundle counts as loaded once its clip is made, so that the bar
// follows the work itself.
void QuestionResManager::load(Clock::Call loaded, AssetManager::Progress progress)
{
    clear();
    const QStringList bundles = bundlePaths();
    const auto fileLoaded = [this, total = bundles.size() + OTHER_FILES, loaded = std::move(loaded),
                             progress = std::move(progress)] {
        ++_loadedFiles;
        if (progress) progress(double(_loadedFiles) / double(total));
        if (_loadedFiles == total && loaded) loaded();
    };

    _gafObject.convert(bundles, [fileLoaded](double) { fileLoaded(); });
    loadSound(_rightSoundLoad, _rightSound, "Right", fileLoaded);
    loadSound(_wrongSoundLoad, _wrongSound, "Wrong", fileLoaded);
    // The result pane is a pop-up.
    _assets.enqueue(assetPath("QUESTION/QUESTION-0_4x.xml"), popUpSheetScale());
    _assets.loadQueue([fileLoaded](double) { fileLoaded(); });
}

void QuestionResManager::clear()
{
    _gafObject.clear();
    _assets.purge();
    _rightSoundLoad.cancel();
    _wrongSoundLoad.cancel();
    _rightSound = _wrongSound = {};
    _loadedFiles = 0;
}
