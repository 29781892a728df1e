#pragma once

#include <QStringList>

/// The answer slot that a pupil who knows the selected book by heart would tap, going only by what the stage shows and
/// by the sounds that were `heard`, oldest first. -1 if the book has no such question.
int rightSlotOfShownQuestion(const QStringList &heard);
