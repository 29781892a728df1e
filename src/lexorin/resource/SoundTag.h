#pragma once

#include <QString>

/// The sounds of `SoundResManager`, each named after its file. A tag that contains "BGM" is music.
namespace SoundTag {

inline constexpr QLatin1StringView LOGIN_MUSIC("BGM0");
inline constexpr QLatin1StringView MENU_MUSIC("BGM1");
inline constexpr QLatin1StringView RETRY_MUSIC("BGM-BREAK");
inline constexpr QLatin1StringView QUIZ_MUSIC("BGM2");
inline constexpr QLatin1StringView RESULT_MUSIC("BGM2-1");

inline constexpr QLatin1StringView COUNTDOWN("countdown");
inline constexpr QLatin1StringView WIN("WinSound");
inline constexpr QLatin1StringView LOSE("LoseSound");
inline constexpr QLatin1StringView COIN("Coin");
inline constexpr QLatin1StringView BOOK_FLIP("Book-Flip");

// These three are preloaded.
inline constexpr QLatin1StringView CLICK("Ding0");
inline constexpr QLatin1StringView LAST_SECONDS("countdown3s");
inline constexpr QLatin1StringView TIME_UP("BEEP");

} // namespace SoundTag
