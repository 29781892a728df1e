/*
 * Empties an account's queues by calling itself again after each accepted answer. One pass folds
 * the new reports, sends the first queue that has rows and returns; `done` is reached by the pass
 * that finds them all empty.
 */
#include "lexorin/webservice/RecordUpload.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/webservice/PendingRecords.h"
#include "lexorin/webservice/Wire.h"

void uploadRecords(ServerSession &session, const QString &busyText, std::span<const RestCommand> uploads,
                   const std::function<void()> &done)
{
    SOManager &store = SOManager::instance();
    const auto record = store.waitUpload().find(session.account());
    if (record == store.waitUpload().end()) return done();
    WaitUpload &pending = record->second;
    foldReports(pending);
    store.update();

    for (const RestCommand upload : uploads) {
        const QJsonArray rows = rowsToSend(pending, upload);
        if (rows.isEmpty()) continue;
        return session.send(busyText, upload, Wire::serialize(rows),
                            [&session, busyText, uploads, done, upload, sent = pending](const ServerAnswer &) {
                                removeSent(SOManager::instance().ensureWaitUpload(session.account()), sent, upload);
                                // Starts again from the first queue, since reports that came in
                                // meanwhile may have refilled one already sent.
                                uploadRecords(session, busyText, uploads, done);
                            });
    }
    done();
}
