#pragma once

#include "platform/clock/Clock.h"

#include <QByteArray>

/// Every frame of a `silentMp3` lasts this long.
inline constexpr Millis SILENT_FRAME = 24ms;

/// A valid mp3 of silence, as many whole frames as fit into `length`.
inline QByteArray silentMp3(Millis length)
{
    // MPEG-1 layer III, 32 kbit/s, 48 kHz, mono.
    const QByteArray frame = QByteArray::fromHex("fffb14c0").leftJustified(96, '\0');
    return frame.repeated(length / SILENT_FRAME);
}
