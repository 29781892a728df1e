#pragma once

class QVariant;

/// Operations on maps of any key.
namespace DictionaryUtil {

/// Empties the map, if there is one. What its keys and values point to is left alone.
template <class Map>
void clearDictionary(Map *d)
{
    if (d) d->clear();
}

/// Copies lists and records at every depth. An object in them stays shared unless it has an invokable `clone()`,
/// whose result then takes its place.
QVariant clone(const QVariant &source);

} // namespace DictionaryUtil
