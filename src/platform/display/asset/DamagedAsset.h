#pragma once

#include <QString>

/// Ends the program with one line that names a packaged file. The installation is broken, so waiting cannot help;
/// nothing is lost, since the store is durable at every moment.
[[noreturn]] void exitOnDamagedAsset(const QString &path);
