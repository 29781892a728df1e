/*
 * Sets up a real SoundResManager over a fake speaker and a manual clock, with its sounds
 * preloaded.
 */
#pragma once

#include "lexorin/ini/AppConfig.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/resource/SoundResManager.h"
#include "support/FakeDevice.h"
#include "support/FakeSpeaker.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/TestStore.h"

/// The sound player over the game's real sounds.
struct SoundFixture : testing::Test {
    SoundFixture() { sounds.preloadAsset(); }

    ManualClock clock;
    FakeSpeaker speaker;
    FakeDevice device;
    LangSet texts;
    AppConfig config{Settings()};
    TestStore store;
    // Declared after the fakes, the config and the store, so it is built after them and destroyed
    // before them.
    SoundResManager sounds;

    int callbacks = 0;
    Clock::Call count = [this] { ++callbacks; };
};
