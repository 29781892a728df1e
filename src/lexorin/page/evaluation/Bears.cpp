/*
 * Switches between two looping clips, stopping the shown one before the other starts.
 */
#include "lexorin/page/evaluation/Bears.h"

#include "lexorin/resource/QuestionResManager.h"

Bears::Bears()
    : _calm(QuestionResManager::instance().gafObject()["Bear-TimeEnough"]),
      _hurried(QuestionResManager::instance().gafObject()["Bear-TimeNotEnough"]), _shown(_calm)
{
    _calm->playLooping();
    _hurried->setLoop(true);
}

void Bears::show(Clip &bear)
{
    // Asking for the clip that already shows must neither restart it nor emit `changed`.
    if (&bear == _shown) return;
    _shown->stop();
    _shown = &bear;
    _shown->play();
    emit changed();
}
