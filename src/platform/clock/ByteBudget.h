#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <memory>
#include <mutex>

/// Bytes that work on several threads takes from one budget, each piece in its turn: a piece that asks for more
/// than is free waits, and those that ask after it wait behind it, so that a large piece is never passed over for
/// ever by small ones. A wait lends its worker to other offloaded work.
class ByteBudget {
public:
    explicit ByteBudget(qint64 total) : _free(total), _total(total) {}
    Q_DISABLE_COPY_MOVE(ByteBudget)

    /// Gives the bytes back as it goes.
    using Share = std::shared_ptr<void>;

    /// Waits until `bytes` are free and it is this call's turn, and holds them while the result lives. A call that asks
    /// for more than the whole budget waits for all of it.
    Share take(qint64 bytes);

    qint64 total() const { return _total; }

private:
    void giveBack(qint64 bytes);

    std::mutex _lock;
    std::condition_variable _changed;
    qint64 _free;
    const qint64 _total;
    quint64 _nextTurn = 0;
    quint64 _turn = 0;
};
