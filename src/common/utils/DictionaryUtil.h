#pragma once

/// Operations on maps of any key.
namespace DictionaryUtil {

/// Empties the map, if there is one. What its keys and values point to is left alone.
template <class Map>
void clearDictionary(Map *d)
{
    if (d) d->clear();
}

} // namespace DictionaryUtil
