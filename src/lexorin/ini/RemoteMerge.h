#pragma once

#include "lexorin/ini/RemoteData.h"
#include "lexorin/ini/StoreRoot.h"

/// Takes a log-in's result into the store: creates the records of the account and of its books, takes over the list
/// of opened books, keeps the selected book among them, and raises the progress to the server's. Nothing is lowered.
void mergeRemoteData(StoreRoot &store, const QString &account, const RemoteData &remoteData);
