#pragma once

#include "lexorin/webservice/ServerSession.h"

#include <span>

/// Folds the waiting reports of the session's account and sends its queues, one of `uploads` after the other,
/// passing over the empty ones. What the server accepts leaves the store. `done` is called once none of the queues
/// holds anything, which may be at once, and never if the session stops. `uploads` must outlive the work.
void uploadRecords(ServerSession &session, const QString &busyText, std::span<const RestCommand> uploads,
                   const std::function<void()> &done);
