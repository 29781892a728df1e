#include "platform/display/asset/AssetManager.h"

#include "platform/display/asset/DamagedAsset.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

std::vector<const AssetManager *> livingSets;
AssetManager::SheetReader sheetReader = readSheet;

QString sheetPath(const QString &descriptorPath)
{
    return descriptorPath.left(descriptorPath.lastIndexOf(u'.')) + ".png";
}

} // namespace

AssetManager::AssetManager(QString scratchFolder) : _scratchFolder(std::move(scratchFolder))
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
    const bool letsGo =
        std::ranges::any_of(queue, [](const Queued &each) { return each.keeping == Keeping::WhileShown; });
    if (letsGo && !_file && !_scratchFolder.isEmpty()) _file = PixelFile::open(_scratchFolder);
    for (const Queued &next : queue) {
        _decodings.emplace_back().start(
            [reader = sheetReader, next, file = _file] { return read(next, reader, file.get()); },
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
    _places.clear();
    _fonts.clear();
    _file.reset();
    _keptBytes = 0;
}

// Cutting and shrinking the textures is part of the decoding, and is done off the loop with it, as is putting them in
// the file.
AssetManager::Loaded AssetManager::read(const Queued &queued, SheetReader readSheet, PixelFile *file)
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
        loaded.keptBytes = sheet.sizeInBytes();
        return loaded;
    }

    const auto textures = readAtlas(queued.path, sheet, queued.scale);
    if (!textures) return damaged(queued.path);
    const bool letsGo = file && queued.keeping == Keeping::WhileShown;
    // Names that share a place share one entry.
    QHash<qint64, std::shared_ptr<Place>> byPixels;
    bool keepsSheet = false;
    for (auto texture = textures->begin(); texture != textures->end(); ++texture) {
        std::shared_ptr<Place> &place = byPixels[texture->pixels.cacheKey()];
        if (!place) {
            place = std::make_shared<Place>(Place{*texture, letsGo ? file->put(texture->pixels) : std::nullopt});
            if (place->slot) {
                place->texture.pixels = {};
            } else if (queued.scale >= 1) {
                keepsSheet = true;
            } else {
                loaded.keptBytes += texture->pixels.sizeInBytes();
            }
        }
        loaded.places.insert(texture.key(), place);
    }
    // At their files' size the textures share the sheet's pixels.
    if (keepsSheet) loaded.keptBytes = sheet.sizeInBytes();
    return loaded;
}

void AssetManager::add(const QString &descriptorPath, const Loaded &loaded)
{
    if (!loaded.damaged.isEmpty()) exitOnDamagedAsset(loaded.damaged);

    if (loaded.font) _fonts.insert_or_assign(QFileInfo(descriptorPath).baseName(), *loaded.font);
    _places.insert(loaded.places);
    _keptBytes += loaded.keptBytes;
}

Texture AssetManager::shown(Place &place) const
{
    if (place.texture.isNull() && place.slot) place.texture.pixels = _file->take(*place.slot);
    return place.texture;
}

Texture AssetManager::texture(const QString &name)
{
    for (const AssetManager *set : livingSets) {
        if (const auto place = set->_places.find(name); place != set->_places.end()) return set->shown(**place);
    }
    return {};
}

QList<Texture> AssetManager::textures(const QString &prefix)
{
    Textures found;
    for (const AssetManager *set : livingSets) {
        const Places &all = set->_places;
        for (auto it = all.lowerBound(prefix); it != all.end() && it.key().startsWith(prefix); ++it)
            found.insert(it.key(), set->shown(**it));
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
    for (const AssetManager *set : livingSets) {
        bytes += set->_keptBytes;
        QSet<const Place *> counted;
        for (const std::shared_ptr<Place> &place : set->_places) {
            if (place->slot && !place->texture.isNull() && !counted.contains(place.get()))
                bytes += place->texture.pixels.sizeInBytes();
            counted.insert(place.get());
        }
    }
    return bytes;
}

bool AssetManager::holds(const QString &name)
{
    return std::ranges::any_of(livingSets, [&](const AssetManager *set) {
        const auto place = set->_places.find(name);
        return place != set->_places.end() && !(*place)->texture.isNull();
    });
}

void AssetManager::letGoOfUnshown()
{
    for (const AssetManager *set : livingSets) {
        for (const std::shared_ptr<Place> &place : set->_places) {
            if (place->slot && place->texture.pixels.isDetached()) place->texture.pixels = {};
        }
    }
}

void AssetManager::setSheetReader(SheetReader reader)
{
    sheetReader = reader;
}
