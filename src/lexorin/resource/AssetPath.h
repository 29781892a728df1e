#pragma once

#include "lexorin/ini/AppConfig.h"

/// Where a packaged file such as "SOUND/Right.mp3" lies.
inline QString assetPath(const QString &file)
{
    return AppConfig::instance().appDir() + "/asset/" + file;
}

inline QString packagedSoundPath(const QString &name)
{
    return assetPath("SOUND/" + name + ".mp3");
}
