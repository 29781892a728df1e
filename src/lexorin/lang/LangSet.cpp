/*
 * Chooses a text by exact language code: even "zh-TW" yields an empty one.
 */
#include "lexorin/lang/LangSet.h"

QString LangSet::pick(QStringView traditional, QStringView simplified) const
{
    if (_langType == u"zh-tw") return traditional.toString();
    if (_langType == u"zh-cn") return simplified.toString();
    return {};
}
