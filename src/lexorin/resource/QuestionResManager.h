#pragma once

#include "platform/audio/Sound.h"
#include "platform/display/asset/AssetManager.h"
#include "platform/display/asset/ClipLibrary.h"

/// The quiz's own textures, clips and answer sounds: loaded before each quiz and released after it.
class QuestionResManager : public Service<QuestionResManager> {
public:
    /// Releases what is held and loads it all anew. `progress` rises as each file becomes ready to use, up to 1, and
    /// `loaded` follows that at once. A missing or damaged file ends the program.
    void load(Clock::Call loaded, AssetManager::Progress progress = {});
    /// Releases everything; a running load is abandoned and calls back no more.
    void clear();

    const ClipLibrary &gafObject() const { return _gafObject; }
    const Sound &rightSound() const { return _rightSound; }
    const Sound &wrongSound() const { return _wrongSound; }

private:
    AssetManager _assets;
    ClipLibrary _gafObject;
    Sound _rightSound;
    Sound _wrongSound;
    BackgroundTask _rightSoundLoad;
    BackgroundTask _wrongSoundLoad;
    qsizetype _loadedFiles = 0;
};
