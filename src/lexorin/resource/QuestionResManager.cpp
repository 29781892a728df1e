#include "lexorin/resource/QuestionResManager.h"

#include "lexorin/resource/AssetPath.h"
#include "platform/display/asset/DamagedAsset.h"

namespace {

Sound loadSound(const QString &name)
{
    const QString path = packagedSoundPath(name);
    Sound sound = Sound::preload(path);
    if (!sound.isPlayable()) exitOnDamagedAsset(path);
    return sound;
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

void QuestionResManager::load(Clock::Call loaded, AssetManager::Progress progress)
{
    clear();
    _assets.enqueue(assetPath("QUESTION/QUESTION-0_4x.xml"));
    _assets.loadQueue([this, loaded = std::move(loaded), progress = std::move(progress)](double ratio) {
        if (progress) progress(ratio);
        if (ratio < 1) return;
        _gafObject.convert(bundlePaths(), [loaded](double converted) {
            if (converted == 1 && loaded) loaded();
        });
    });
    _rightSound = loadSound("Right");
    _wrongSound = loadSound("Wrong");
}

void QuestionResManager::clear()
{
    _gafObject.clear();
    _assets.purge();
    _rightSound = _wrongSound = {};
}
