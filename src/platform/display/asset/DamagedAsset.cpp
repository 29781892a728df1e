/*
 * Reports a bad file and exits.
 */
#include "platform/display/asset/DamagedAsset.h"

#include <cstdio>
#include <cstdlib>

void exitOnDamagedAsset(const QString &path)
{
    std::fprintf(stderr, "lexorin: %s is missing or damaged\n", qUtf8Printable(path));
    // Runs no destructors or exit handlers; unbuffered stderr needs no flush.
    std::_Exit(EXIT_FAILURE);
}
