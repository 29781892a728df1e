/*
 * Tells whether `status` has a connection at the moment of asking.
 */
#include "platform/device/ExtensionContext.h"

#include <QMetaMethod>

bool ExtensionContext::hasStatusListener() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ExtensionContext::status));
}
