#pragma once

#include "common/utils/RandomSource.h"
#include "lexorin/ini/BookData.h"
#include "lexorin/ini/TableType.h"

/// What a type of question puts before the pupil.
struct Presentation {
    /// The question's `Picture` in a frame.
    bool picture = false;
    /// The question's `Sound`. The time runs from the recording's end.
    bool recording = false;
    /// The question's `Quest`: beneath a picture or a sound button, else on a board of its own.
    bool text = false;
    /// The hint that the options are to be grouped with the text.
    bool caption = false;
    /// The choices are names of picture files, not words.
    bool pictureOptions = false;

    bool operator==(const Presentation &) const = default;
};

Presentation presentationOf(QuestionType type);

/// The three letters by which the school knows the type of this name; any other text stays as it is.
QString changeTypeID(const QString &orgType);

/// A question's four choices as they lie in the answer slots.
struct Options {
    QStringList choices;
    int rightSlot = 0;
};

/// The right choice is the first that equals `Answer`, or `Choice1` when none does.
Options arrangeOptions(const Question &question, bool shuffle, RandomSource &random);
