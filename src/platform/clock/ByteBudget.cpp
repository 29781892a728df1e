/*
 * Serves requests in the order of their turn numbers, under one lock.
 */
#include "platform/clock/ByteBudget.h"

#include "platform/clock/Clock.h"

#include <algorithm>

ByteBudget::Share ByteBudget::take(qint64 bytes)
{
    bytes = std::clamp<qint64>(bytes, 0, _total);
    std::unique_lock lock(_lock);
    const quint64 mine = _nextTurn++;
    const auto ready = [&] { return _turn == mine && _free >= bytes; };
    if (!ready()) {
        lock.unlock();
        Clock::waitBlocked([&] {
            std::unique_lock waiting(_lock);
            _changed.wait(waiting, ready);
        });
        // The condition still holds here: only the call whose turn it is takes bytes, so `_free`
        // can only have grown.
        lock.lock();
    }
    _free -= bytes;
    ++_turn;
    // The next in turn may already find enough free.
    _changed.notify_all();
    return {nullptr, [this, bytes](void *) { giveBack(bytes); }};
}

void ByteBudget::giveBack(qint64 bytes)
{
    {
        const std::lock_guard lock(_lock);
        _free += bytes;
    }
    _changed.notify_all();
}
