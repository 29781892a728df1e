#pragma once

#include "lexorin/ini/WaitUpload.h"
#include "lexorin/webservice/RestCommand.h"

#include <QJsonArray>

// The rules of an account's four upload queues. A queue is named by the command that sends it.

/// Moves the waiting quiz reports into the queues of passed levels, best results and plays.
void foldReports(WaitUpload &pending);

/// The rows that `upload` sends; none when its queue is empty.
QJsonArray rowsToSend(const WaitUpload &pending, RestCommand upload);

/// Takes out what `upload` sent from the earlier copy `sent`. Whatever has been added or raised since then stays.
void removeSent(WaitUpload &pending, const WaitUpload &sent, RestCommand upload);
