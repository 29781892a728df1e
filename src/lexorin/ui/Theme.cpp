#include "lexorin/ui/Theme.h"

QFont Theme::font(int pixelSize, bool bold) const
{
    QFont font(QStringList{"Andika", "Noto Sans CJK TC"});
    // A size that follows a picture's height is 0 until the picture is set.
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    // Views are scaled as a whole, and hinted advances would come out uneven.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
