// Uses the system's key store as told, for KeychainTest: a process can meet only one session bus in its life.
// Arguments: the milliseconds to wait for the store, then any of "key=secret" to write and "key" to read.

#include "platform/secrets/KeychainSecretStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    KeychainSecretStore store;
    for (const QString &order : arguments.mid(2)) {
        if (order.contains('='))
            store.write(order.section('=', 0, 0), order.section('=', 1));
        else
            store.read(order, [](const QString &secret) { std::printf("found %s\n", qUtf8Printable(secret)); });
    }

    const QDeadlineTimer patience(arguments.value(1).toInt());
    QTimer poll;
    poll.callOnTimeout([&] {
        if (!store.isBusy() || patience.hasExpired()) QCoreApplication::quit();
    });
    poll.start(5);
    QCoreApplication::exec();
    std::puts(store.isBusy() ? "unanswered" : "done");
}
