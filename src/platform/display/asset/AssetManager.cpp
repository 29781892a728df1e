/*
 * Loads atlases and bitmap fonts, and finds them by name across the living sets. `loadQueue`
 * passes each queued file to `decode`, whose worker runs `read`, and `add` then files the result
 * in the set. Names lead to entries, and entries to shared places and sheets, so that dropping or
 * refilling a place's pixels shows through each of its names. `letGoOfUnshown` takes a sheet from
 * Held to LetGo; a lookup or a `keep` takes it through Restoring back to Held. Whatever ends or
 * disowns a restore then calls `callWaitersIfRestored`, since the waiters are common to all sets.
 */
#include "platform/display/asset/AssetManager.h"

#include "platform/display/asset/DamagedAsset.h"
#include "platform/memory/Heap.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

// In order of construction. A set is listed from its constructor to its destructor, which keeps
// these plain pointers valid.
std::vector<AssetManager *> livingSets;
AssetManager::SheetReader sheetReader = nullptr;

/// Those who wait for the sheets being decoded again, with whether they still want to hear.
std::vector<std::pair<std::weak_ptr<void>, Clock::Call>> restoreWaiters;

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
    // Off the list first, so that restores this set still has running no longer count in
    // `isRestoring`, and a waiter called below cannot find its textures.
    std::erase(livingSets, this);
    releaseSheets();
    callWaitersIfRestored();
}

void AssetManager::loadQueue(const Progress &progress)
{
    // Taken out whole, so that files queued while this load runs wait for the next call. An empty
    // queue makes no report at all.
    const QList<Queued> queue = std::exchange(_queue, {});
    _decodings.clear();
    _decoded = 0;
    for (const Queued &next : queue) {
        _decodings.push_back(decode(next, [this, next, progress, total = queue.size()](const Loaded &loaded) {
            // Filed before the report, so that a listener finds the textures already there. Four
            // files report 0.25, 0.5, 0.75 and 1.
            add(next, loaded);
            progress(double(++_decoded) / double(total));
        }));
    }
}

void AssetManager::purge()
{
    _queue.clear();
    _decodings.clear();
    // Dropped before the waiters are called, since `isRestoring` looks at what is in this list.
    _restorings.clear();
    releaseSheets();
    _entries.clear();
    _fonts.clear();
    _fontBytes = 0;
    callWaitersIfRestored();
}

void AssetManager::releaseLoaded()
{
    // The list is emptied as it is taken, so that a second call, such as the one from
    // `releaseSheets`, takes no keeper away twice.
    for (const std::shared_ptr<Sheet> &sheet : std::exchange(_loaded, {}))
        --sheet->keepers;
}

void AssetManager::releaseSheets()
{
    releaseLoaded();
    for (const std::shared_ptr<Sheet> &sheet : std::exchange(_sheets, {})) {
        // A `Keep` can hold a sheet past its release. Without a set it is not decoded again, and
        // one caught in the middle of a restore goes back to LetGo, as its decode is dropped with
        // the set's list.
        sheet->set = nullptr;
        if (sheet->state == Sheet::State::Restoring) sheet->state = Sheet::State::LetGo;
    }
}

// Cutting and shrinking the textures is part of the decoding, and is done off the loop with it.
AssetManager::Request AssetManager::decode(const Queued &queued, std::function<void(const Loaded &)> done)
{
    // The reader is copied into the job here, so a later `setSheetReader` changes only later
    // decodes. A file that cannot be read, or whose plan is refused, becomes a null image, which
    // `read` reports as damaged.
    return DecodeQueue::decode(
        sheetPath(queued.path), {},
        [queued, reader = sheetReader](const EncodedPicture &picture, const DecodePlan &plan,
                                       const std::atomic<bool> &cancelled) {
            const bool read = !picture.isNull() && !plan.refused();
            return AssetManager::read(queued, !read    ? QImage()
                                              : reader ? reader(picture.path)
                                                       : decodePicture(picture, plan, &cancelled).pixels);
        },
        std::move(done));
}

AssetManager::Loaded AssetManager::read(const Queued &queued, const QImage &sheet)
{
    const auto damaged = [](const QString &path) {
        Loaded failed;
        failed.damaged = path;
        return failed;
    };
    if (sheet.isNull()) return damaged(sheetPath(queued.path));

    Loaded loaded;
    if (queued.path.endsWith(".fnt")) {
        loaded.font = BitmapFont::read(queued.path, sheet, queued.scale);
        if (!loaded.font) return damaged(queued.path);
        loaded.bytes = sheet.sizeInBytes();
        return loaded;
    }

    const auto textures = readAtlas(queued.path, sheet, queued.scale);
    if (!textures) return damaged(queued.path);
    // Names that share a place share one entry.
    QHash<qint64, std::shared_ptr<Place>> byPixels;
    for (auto texture = textures->begin(); texture != textures->end(); ++texture) {
        // One place for each cut, not for each name: `inUse` takes a second reference to an image
        // for a view's, so two places sharing one image would never be let go.
        std::shared_ptr<Place> &place = byPixels[texture->pixels.cacheKey()];
        if (!place) {
            place = std::make_shared<Place>(Place{*texture});
            // Each shrunken cut has pixels of its own and is counted once: a 64 × 64 area with two
            // names, at a scale of 0.5, adds 32 × 32 × 4 = 4096 bytes.
            if (queued.scale < 1) loaded.bytes += texture->pixels.sizeInBytes();
        }
        loaded.places.insert(texture.key(), place);
    }
    // At their files' size the textures share the sheet's pixels.
    if (queued.scale >= 1) loaded.bytes = sheet.sizeInBytes();
    return loaded;
}

void AssetManager::add(const Queued &queued, const Loaded &loaded)
{
    if (!loaded.damaged.isEmpty()) exitOnDamagedAsset(loaded.damaged);

    if (loaded.font) {
        _fonts.insert_or_assign(QFileInfo(queued.path).baseName(), *loaded.font);
        _fontBytes += loaded.bytes;
        return;
    }
    auto sheet = std::make_shared<Sheet>();
    sheet->source = queued;
    sheet->bytes = loaded.bytes;
    sheet->set = this;
    sheet->places = loaded.places;
    // A name that the set already has leads to the new sheet from now on; the older sheet still
    // keeps its own place for it.
    for (auto place = loaded.places.begin(); place != loaded.places.end(); ++place)
        _entries.insert(place.key(), {*place, sheet});
    _sheets.append(sheet);
    if (queued.keeping == Keeping::WhileShown) {
        ++sheet->keepers;
        _loaded.append(sheet);
    }
}

// The sheet is decoded whole, as at its first loading, and each of its own places takes its pixels back.
void AssetManager::restore(const std::shared_ptr<Sheet> &sheet)
{
    sheet->state = Sheet::State::Restoring;
    // List iterators stay valid while other restores come and go, so the callback can remove
    // exactly its own entry.
    auto restoring = _restorings.emplace(_restorings.end());
    restoring->task = decode(sheet->source, [this, sheet, restoring](const Loaded &loaded) {
        // Removed first, because `takeBack` ends by calling the waiters, and they are held back
        // while an awaited restore is listed.
        _restorings.erase(restoring);
        takeBack(*sheet, loaded);
    });
}

void AssetManager::takeBack(Sheet &sheet, const Loaded &loaded)
{
    sheet.failed = !loaded.damaged.isEmpty();
    // After a failure the sheet counts as let go again, which is what allows the next lookup to
    // try once more.
    sheet.state = sheet.failed ? Sheet::State::LetGo : Sheet::State::Held;
    if (sheet.failed) {
        qWarning("lexorin: %s could not be decoded again", qUtf8Printable(loaded.damaged));
    } else {
        for (auto place = loaded.places.begin(); place != loaded.places.end(); ++place) {
            // Only the pixels are replaced, inside the places that the entries already point to. A
            // name that the sheet did not have at its first loading is passed over.
            if (const auto own = sheet.places.find(place.key()); own != sheet.places.end())
                (*own)->texture.pixels = (*place)->texture.pixels;
        }
    }
    // Views are not told of a failure, lest each of them asks again at once, and again.
    if (!sheet.failed) emit events().restored();
    callWaitersIfRestored();
}

void AssetManager::restoreIfLetGo(Sheet &sheet)
{
    // A sheet already in Restoring is passed over too, so that many lookups in a row start a
    // single decode.
    if (sheet.state != Sheet::State::LetGo || !sheet.set) return;
    const auto owned = std::ranges::find_if(sheet.set->_sheets, [&](const auto &each) { return each.get() == &sheet; });
    if (owned != sheet.set->_sheets.end()) sheet.set->restore(*owned);
}

bool AssetManager::isRestoring()
{
    return std::ranges::any_of(
        livingSets, [](const AssetManager *set) { return std::ranges::any_of(set->_restorings, &Restoring::awaited); });
}

void AssetManager::stopAwaitingRestores()
{
    for (AssetManager *set : livingSets) {
        // This marks only the restores running now; one started later is awaited again.
        for (Restoring &each : set->_restorings)
            each.awaited = false;
    }
    callWaitersIfRestored();
}

void AssetManager::callWaitersIfRestored()
{
    // Those who gave up waiting are forgotten, lest a decoding that never ends gathers them.
    std::erase_if(restoreWaiters, [](const auto &waiter) { return waiter.first.expired(); });
    if (isRestoring()) return;
    // Taken out before the calls, as a waiter may itself call `afterRestoring` and add to the
    // list. It may also end another waiter's owner, hence the second look at expiry.
    for (auto &[owner, ready] : std::exchange(restoreWaiters, {})) {
        if (!owner.expired()) ready();
    }
}

const AssetManager::Entry *AssetManager::find(const QString &name)
{
    // Where two sets have the name, the one constructed first wins. The pointer holds only until
    // that set's entries change.
    for (const AssetManager *set : livingSets) {
        if (const auto entry = set->_entries.find(name); entry != set->_entries.end()) return &*entry;
    }
    return nullptr;
}

Texture AssetManager::lookUp(const Entry &entry)
{
    restoreIfLetGo(*entry.sheet);
    // The copy shares the place's image, and that extra reference is how `inUse` later knows that
    // a view holds it. Right after a restore has begun it carries units but no pixels.
    return entry.place->texture;
}

Texture AssetManager::texture(const QString &name)
{
    const Entry *entry = find(name);
    return entry ? lookUp(*entry) : Texture();
}

QList<Texture> AssetManager::textures(const QString &prefix)
{
    Textures found;
    for (const AssetManager *set : livingSets) {
        const QMap<QString, Entry> &all = set->_entries;
        // Names are sorted, so those with the prefix lie side by side from the lower bound on; an
        // empty prefix takes them all.
        for (auto it = all.lowerBound(prefix); it != all.end() && it.key().startsWith(prefix); ++it)
            found.insert(it.key(), lookUp(*it));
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

bool AssetManager::has(const QString &name)
{
    return find(name) != nullptr;
}

bool AssetManager::holds(const QString &name)
{
    const Entry *entry = find(name);
    return entry && !entry->place->texture.isNull();
}

bool AssetManager::failed(const QString &name)
{
    const Entry *entry = find(name);
    return entry && entry->sheet->failed;
}

QString AssetManager::whyMissing(const QString &name)
{
    const Entry *entry = find(name);
    if (!entry) return "no texture is named " + name;
    if (entry->sheet->failed && entry->place->texture.isNull()) return "the picture " + name + " could not be decoded";
    return {};
}

qsizetype AssetManager::heldBytes()
{
    qsizetype bytes = 0;
    for (const AssetManager *set : livingSets) {
        bytes += set->_fontBytes;
        for (const std::shared_ptr<Sheet> &sheet : set->_sheets) {
            if (sheet->state == Sheet::State::Held) bytes += sheet->bytes;
        }
    }
    return bytes;
}

namespace {

bool inUse(const QImage &pixels)
{
    // An image is detached when the place holds the only reference to it. Null has to be ruled out
    // first, because a null image does not count as detached either.
    return !pixels.isNull() && !pixels.isDetached();
}

/// Whether a view or a worker holds one of the sheet's textures.
template <class Sheet>
bool isShown(const Sheet &sheet)
{
    return std::ranges::any_of(sheet.places, [](const auto &place) { return inUse(place->texture.pixels); });
}

} // namespace

void AssetManager::letGoOfUnshown()
{
    bool letGo = false;
    for (const AssetManager *set : livingSets) {
        for (const std::shared_ptr<Sheet> &sheet : set->_sheets) {
            // A sheet with keepers stays even if no view holds a texture of it, which covers the
            // time between its loading and the first screen that shows it.
            if (sheet->source.keeping != Keeping::WhileShown || sheet->state != Sheet::State::Held ||
                sheet->keepers > 0)
                continue;
            if (isShown(*sheet)) continue;
            // The units stay, so that a view can still be laid out. At full size each cut keeps
            // the whole sheet's buffer alive, so the memory comes free only once all of them are
            // dropped.
            for (const std::shared_ptr<Place> &place : std::as_const(sheet->places))
                place->texture.pixels = {};
            sheet->state = Sheet::State::LetGo;
            letGo = true;
        }
    }
    if (letGo) Heap::giveBackFreed();
}

AssetManager::Sheets AssetManager::sheetsInUse()
{
    Sheets used;
    for (const AssetManager *set : livingSets) {
        for (const std::shared_ptr<Sheet> &sheet : set->_sheets) {
            if (sheet->source.keeping == Keeping::WhileShown && (sheet->keepers > 0 || isShown(*sheet)))
                used.insert(sheet->source.path);
        }
    }
    return used;
}

AssetManager::Sheets AssetManager::sheetsOf(const QString &prefix)
{
    Sheets sheets;
    for (const AssetManager *set : livingSets) {
        const QMap<QString, Entry> &all = set->_entries;
        for (auto it = all.lowerBound(prefix); it != all.end() && it.key().startsWith(prefix); ++it)
            sheets.insert(it->sheet->source.path);
    }
    return sheets;
}

AssetManager::Keep AssetManager::keep(const Sheets &sheets)
{
    auto kept = std::make_shared<QList<std::shared_ptr<Sheet>>>();
    for (const AssetManager *set : livingSets) {
        for (const std::shared_ptr<Sheet> &sheet : set->_sheets) {
            if (!sheets.contains(sheet->source.path)) continue;
            ++sheet->keepers;
            kept->append(sheet);
            restoreIfLetGo(*sheet);
        }
    }
    Keep keep;
    // The deleter owns the list, and copies of a `Keep` share it, so the keepers are counted down
    // once, when the last copy goes. The pixels then stay until the next `letGoOfUnshown`.
    keep._held = std::shared_ptr<void>(kept.get(), [kept](void *) {
        for (const std::shared_ptr<Sheet> &sheet : *kept)
            --sheet->keepers;
    });
    return keep;
}

void AssetManager::afterRestoring(const std::weak_ptr<void> &owner, Clock::Call ready)
{
    restoreWaiters.emplace_back(owner, std::move(ready));
    callWaitersIfRestored();
}

AssetSignals &AssetManager::events()
{
    static AssetSignals events;
    return events;
}

void AssetManager::setSheetReader(SheetReader reader)
{
    sheetReader = reader;
}
