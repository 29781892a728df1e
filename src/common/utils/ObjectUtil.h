#pragma once

/// Copies of values.
namespace ObjectUtil {

/// Records, lists and variants are values, so a copy shares nothing that a change could show through.
template <class T>
T clone(const T &obj)
{
    return obj;
}

} // namespace ObjectUtil
