#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

/// While it lives, the system refuses this process every write to a file, or every write past `room` bytes of one.
/// That includes the test's own output when it goes to a file. A `FakeDevice` shows no more free space than `room`.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : _handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit full{room, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    void (*_handler)(int);
    rlimit _before{};
};
