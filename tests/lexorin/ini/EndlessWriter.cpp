// Goes on with the series of writes in the given folder until it is killed, printing each one that has returned.

#include "lexorin/ini/NumberedWrite.h"
#include "lexorin/ini/SOManager.h"
#include "support/FakeSecretStore.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    FakeSecretStore keyStore;
    SOManager store(QCoreApplication::arguments().at(1));
    std::cout << lastWrite(store.root()) << std::endl;
    for (int n = lastWrite(store.root()) + 1; std::cout; ++n) {
        applyWrite(store.root(), n);
        store.update();
        std::cout << n << std::endl;
    }
}
