/*
 * Raises the busy pop-up and turns its spinner by the time that has passed.
 */
#include "lexorin/popview/ProcessBox.h"

namespace {
constexpr int SPINNER_FRAMES_PER_SECOND = 12;
}

void ProcessBox::show(const QString &header)
{
    _text = header;
    emit textChanged();
    raise();
    if (!_spinner.isActive()) _spinner.start([this](Millis passed) { turn(passed); });
}

void ProcessBox::hide()
{
    _spinner.stop();
    lower();
}

void ProcessBox::turn(Millis passed)
{
    // Kept from one showing to the next, so the spinner goes on from where it stopped.
    _spinTime += passed;
    // After 250 ms: 250 * 12 / 1000 = frame 3. The count is not wrapped here.
    const int spin = int(_spinTime * SPINNER_FRAMES_PER_SECOND / 1s);
    if (std::exchange(_spin, spin) != spin) emit spun();
}
