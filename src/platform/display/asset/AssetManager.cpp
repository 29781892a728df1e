#include "platform/display/asset/AssetManager.h"

#include "platform/display/asset/DamagedAsset.h"

#include <QFileInfo>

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
        _decodings.emplace_back().start([read = sheetReader, next] { return read(sheetPath(next.path), next.scale); },
                                        [this, next, progress, total = queue.size()](const QImage &sheet) {
                                            add(next.path, sheet);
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
}

void AssetManager::add(const QString &descriptorPath, const QImage &sheet)
{
    if (sheet.isNull()) exitOnDamagedAsset(sheetPath(descriptorPath));

    if (descriptorPath.endsWith(".fnt")) {
        const auto font = BitmapFont::read(descriptorPath, sheet);
        if (!font) exitOnDamagedAsset(descriptorPath);
        _fonts.insert_or_assign(QFileInfo(descriptorPath).baseName(), *font);
    } else {
        const auto textures = readAtlas(descriptorPath, sheet);
        if (!textures) exitOnDamagedAsset(descriptorPath);
        _textures.insert(*textures);
    }
}

QImage AssetManager::texture(const QString &name)
{
    for (const AssetManager *set : livingSets) {
        if (set->_textures.contains(name)) return set->_textures.value(name);
    }
    return {};
}

QList<QImage> AssetManager::textures(const QString &prefix)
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

void AssetManager::setSheetReader(SheetReader reader)
{
    sheetReader = reader;
}
