/*
 * Shows one of three panels in a single pop-up. Each show method prepares its panel's content
 * first, then `bringUp` switches to it, notifies and raises.
 */
#include "lexorin/popview/ProgressBox.h"

namespace {
constexpr int BAR_FRAMES = 11;
}

ProgressBox::ProgressBox(const ClipLibrary &clips)
    : PopUp("Lexorin/Popview"), _blueGAF(*clips["Bar-Blue"]), _redGAF(*clips["Bar-Red"])
{
    // The red bar takes one second.
    _redGAF.setFrameRate(BAR_FRAMES);
}

void ProgressBox::show(const QString &header, double progress)
{
    _text = header;
    _progress = progress;
    bringUp(Panel::Data);
}

void ProgressBox::show2(double progress)
{
    // The fraction is cut off: a progress of 0.5 gives int(5.5), frame 5, and 1 gives frame 11.
    _blueGAF.gotoAndStop(int(progress * BAR_FRAMES));
    bringUp(Panel::GetReady);
}

void ProgressBox::show3()
{
    _redGAF.playOnce();
    bringUp(Panel::Go);
}

Clip *ProgressBox::bar() const
{
    if (_panel == Panel::Data) return nullptr;
    return _panel == Panel::GetReady ? &_blueGAF : &_redGAF;
}

void ProgressBox::bringUp(Panel panel)
{
    _panel = panel;
    emit changed();
    raise();
}
