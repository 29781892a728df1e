/*
 * Offers a yes or no choice beside a count and a looping clip; refresh fills the count and starts
 * the clip, and tearDown stops it.
 */
#pragma once

#include "lexorin/page/BookScreen.h"
#include "platform/display/Clip.h"

/// Entry to the retry quiz: shows how many wrong words wait.
class BreakThrough : public BookScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root builds the screens")
    Q_PROPERTY(int wrongCount MEMBER _wrongCount NOTIFY refreshed)
    Q_PROPERTY(Clip *bear MEMBER _bear CONSTANT)
public:
    explicit BreakThrough(AssetHolder &main);

public slots:
    void accept() { send({ACTIVE_YES}); }
    // Also called from the notice that refresh shows when the count is 0.
    void decline() { send({ACTIVE_NO}); }

private:
    void refresh() override;
    void tearDown() override { _bear->stop(); }

    Clip *_bear;
    int _wrongCount = 0;
};
