#include "lexorin/resource/SheetScale.h"

#include "platform/display/Stage.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {

/// The screen's pixels of the stage.
QSizeF stagePixels()
{
    return QSizeF(Stage::instance().window().size()) * qGuiApp->devicePixelRatio();
}

/// In steps that make both sides of a background whole pixels, and never above the files' own size.
double inSteps(double scale)
{
    constexpr double STEPS = 400;
    return std::min(1.0, std::ceil(STEPS * scale) / STEPS);
}

} // namespace

double screenSheetScale()
{
    // Without a stage nothing says how large the pictures are shown.
    if (!Stage::exists()) return 1;
    constexpr QSizeF BACKGROUND(1200, 1600);
    return inSteps(BACKGROUND.scaled(stagePixels(), Qt::KeepAspectRatioByExpanding).height() / BACKGROUND.height());
}

double popUpSheetScale()
{
    if (!Stage::exists()) return 1;
    // An alert sees a stage of 800 units; the pause panel, 600 units wide, takes 0.8 of it.
    constexpr double POP_UP_STAGE_WIDTH = 750;
    return std::max(screenSheetScale(), inSteps(stagePixels().width() / POP_UP_STAGE_WIDTH));
}
