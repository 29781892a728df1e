#include "lexorin/ui/Theme.h"

QFont Theme::font(int pixelSize, bool bold) const
{
    QFont font(QStringList{"Andika", "Noto Sans CJK TC"});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Views are scaled as a whole, and hinted advances would come out uneven.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
