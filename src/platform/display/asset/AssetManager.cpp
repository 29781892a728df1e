#include "platform/display/asset/AssetManager.h"

#include "platform/display/asset/DamagedAsset.h"

#include <QFileInfo>
#include <QSet>

namespace {

std::vector<const AssetManager *> livingSets;
AssetManager::SheetReader sheetReader = readSheet;

QString sheetPath(const QString &descriptorPath)
{
    return descriptorPath.left(descriptorPath.lastIndexOf(u'.')) + ".png";
}

} // namespace

AssetManager::AssetManager()
{
    livingSets.push_back(this);
}

AssetManager::~AssetManager()
{
    std::erase(livingSets, this);
}

void AssetManager::loadQueue(const Progress &progress)
{
    const QList<Queued> queue = std::exchange(_queue, {});
    _decodings.clear();
    _decoded = 0;
    for (const Queued &next : queue) {
        _decodings.emplace_back().start([reader = sheetReader, next] { return read(next, reader); },
                                        [this, next, progress, total = queue.size()](const Loaded &loaded) {
                                            add(next.path, loaded);
                                            progress(double(++_decoded) / double(total));
                                        });
    }
}

void AssetManager::purge()
{
    _queue.clear();
    _decodings.clear();
    _textures.clear();
    _fonts.clear();
    _heldBytes = 0;
}

// Cutting and shrinking the textures is part of the decoding, and is done off the loop with it.
AssetManager::Loaded AssetManager::read(const Queued &queued, SheetReader readSheet)
{
    const auto damaged = [](const QString &path) {
        Loaded failed;
        failed.damaged = path;
        return failed;
    };
    const QImage sheet = readSheet(sheetPath(queued.path));
    if (sheet.isNull()) return damaged(sheetPath(queued.path));

    Loaded loaded;
    if (queued.path.endsWith(".fnt")) {
        loaded.font = BitmapFont::read(queued.path, sheet, queued.scale);
        if (!loaded.font) return damaged(queued.path);
    } else {
        auto textures = readAtlas(queued.path, sheet, queued.scale);
        if (!textures) return damaged(queued.path);
        loaded.textures = std::move(*textures);
    }
    if (queued.scale >= 1) {
        loaded.bytes = sheet.sizeInBytes();
    } else {
        QSet<qint64> counted;
        for (const Texture &texture : std::as_const(loaded.textures)) {
            if (!counted.contains(texture.pixels.cacheKey())) loaded.bytes += texture.pixels.sizeInBytes();
            counted.insert(texture.pixels.cacheKey());
        }
    }
    return loaded;
}

void AssetManager::add(const QString &descriptorPath, const Loaded &loaded)
{
    if (!loaded.damaged.isEmpty()) exitOnDamagedAsset(loaded.damaged);

    if (loaded.font) _fonts.insert_or_assign(QFileInfo(descriptorPath).baseName(), *loaded.font);
    _textures.insert(loaded.textures);
    _heldBytes += loaded.bytes;
}

Texture AssetManager::texture(const QString &name)
{
    for (const AssetManager *set : livingSets) {
        if (set->_textures.contains(name)) return set->_textures.value(name);
    }
    return {};
}

QList<Texture> AssetManager::textures(const QString &prefix)
{
    Textures found;
    for (const AssetManager *set : livingSets) {
        const Textures &all = set->_textures;
        for (auto it = all.lowerBound(prefix); it != all.end() && it.key().startsWith(prefix); ++it)
            found.insert(it.key(), it.value());
    }
    return found.values();
}

const BitmapFont *AssetManager::font(const QString &name)
{
    for (const AssetManager *set : livingSets) {
        if (const auto it = set->_fonts.find(name); it != set->_fonts.end()) return &it->second;
    }
    return nullptr;
}

qsizetype AssetManager::heldBytes()
{
    qsizetype bytes = 0;
    for (const AssetManager *set : livingSets)
        bytes += set->_heldBytes;
    return bytes;
}

void AssetManager::setSheetReader(SheetReader reader)
{
    sheetReader = reader;
}
