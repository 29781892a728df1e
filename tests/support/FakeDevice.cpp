/*
 * Puts the test in the system's place: it answers permission requests, sets the free space and
 * plays the native side through a small adapter around its own function.
 */
#include "support/FakeDevice.h"

#include "platform/device/ExtensionContext.h"

#include <sys/resource.h>

namespace {

class FakeContext final : public ExtensionContext {
public:
    explicit FakeContext(FakeDevice::NativeCode code) : _code(std::move(code)) {}

    QVariant call(const QString &function, const QString &argument) override { return _code(function, argument); }

private:
    FakeDevice::NativeCode _code;
};

} // namespace

void FakePermissions::answer(State state)
{
    // The request is taken out before its callback runs, so the callback may ask again at once.
    // With no request pending, value() throws.
    const auto [kind, answered] = std::exchange(_request, std::nullopt).value();
    states[kind] = state;
    answered();
}

qint64 FakeDevice::freeSpace(const QString &) const
{
    // FullDisk lowers this same limit, so a room of 1000 bytes shows here as at most 1000 bytes
    // free.
    rlimit fileSize{};
    getrlimit(RLIMIT_FSIZE, &fileSize);
    return fileSize.rlim_cur == RLIM_INFINITY ? freeBytes : std::min(freeBytes, qint64(fileSize.rlim_cur));
}

std::unique_ptr<ExtensionContext> FakeDevice::createExtensionContext(const QString &)
{
    return nativeCode ? std::make_unique<FakeContext>(nativeCode) : nullptr;
}
