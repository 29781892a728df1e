#pragma once

#include <QVariant>

/// Tests for absence. Zero, false, NaN and empty texts, lists and records are values, and so are never null.
namespace AssertUtil {

/// True for a null or undefined variant or JSON value, and for an empty pointer, optional or function.
template <class T>
bool isNull(const T &target)
{
    if constexpr (std::is_same_v<T, QVariant>)
        return target.isNull();
    else if constexpr (requires { target.isUndefined(); })
        return target.isNull() || target.isUndefined();
    else if constexpr (std::is_convertible_v<T, const void *> && !std::is_same_v<T, QByteArray>)
        return static_cast<const void *>(target) == nullptr;
    else if constexpr (requires { target.operator bool(); })
        return !target;
    else
        return false;
}

template <class T>
bool notNull(const T &target)
{
    return !isNull(target);
}

inline constexpr char NO_STACK_TRACE[] = "noStackTrace";

/// Folder, file name, function and line of the first frame in a stack trace of the QML engine, joined by commas;
/// `NO_STACK_TRACE` when the text holds no frame.
QString pluckStackTrace(const QString &str);

} // namespace AssertUtil
