#pragma once

/// What the quiz plays through `SoundResManager`, taken as a whole.
namespace QuizSounds {

/// Holds those that are playing.
void pause();
/// Lets those that `pause` held go on.
void resume();
void stop();

} // namespace QuizSounds
