#pragma once

#include "lexorin/ini/StoreRoot.h"

/// Write number `n` of an endless series. It touches many rows, so a torn write gives a tree that is not in the series.
inline void applyWrite(StoreRoot &root, int n)
{
    root.ensureAccount("amy").learnData[1].pass = n;
    WaitUpload &waiting = root.waitUpload["amy"];
    waiting.usageTime[QString::number(n % 5)] = n;
    if (n % 7 == 0) waiting.UsageHistory.clear();
    waiting.UsageHistory.emplace_back().levelIndex = n;
    if (n % 3 == 0) {
        root.bookData[1].questions = QList<Question>(500, {{"Quest", "Question of write " + QString::number(n)}});
        root.bookData[1].jsoncrc32 = QString::number(n);
    }
}

inline int lastWrite(StoreRoot root)
{
    return root.ensureAccount("amy").learnData[1].pass;
}
