/*
 * Counts an event and appends its line, stamped with the time of the current Clock.
 */
#include "simulation/Diary.h"

#include "platform/clock/Clock.h"

#include <iostream>

void Diary::note(const QString &event, const QString &detail)
{
    // Looked up once in a process, so setting the variable later changes nothing.
    static const bool isPrinted = qEnvironmentVariableIsSet("LEXORIN_TRACE");
    ++_tally[event];
    // Trimming removes the space that an empty detail leaves behind.
    _lines << (Clock::instance().now().toString("ddd yyyy-MM-dd HH:mm:ss.zzz  ") + event + ' ' + detail).trimmed();
    if (isPrinted) std::cout << _lines.last().toStdString() << std::endl;
}
