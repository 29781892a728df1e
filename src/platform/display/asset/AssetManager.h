#pragma once

#include "platform/clock/BackgroundTask.h"
#include "platform/display/asset/Atlas.h"
#include "platform/display/asset/BitmapFont.h"

#include <list>

/// A set of packaged textures and bitmap fonts, loaded through a queue. Views find what any living set holds by
/// its name alone.
class AssetManager {
public:
    using Progress = std::function<void(double ratio)>;
    using SheetReader = QImage (*)(const QString &path);

    AssetManager();
    ~AssetManager();
    Q_DISABLE_COPY_MOVE(AssetManager)

    /// Queues an atlas (".xml") or a bitmap font (".fnt"), whose sheet is the PNG of the same name beside it.
    /// Its textures keep `scale` pixels for each pixel of the sheet, as `cutTexture` does.
    void enqueue(const QString &descriptorPath, double scale = 1) { _queue.append({descriptorPath, scale}); }
    /// Decodes the queued sheets off the loop and reports after each; the last report is exactly 1.
    /// A missing or damaged file ends the program.
    void loadQueue(const Progress &progress);
    /// Releases everything and abandons a running load.
    void purge();

    /// A null image if there is no such texture.
    static Texture texture(const QString &name);
    /// The textures whose names begin with `prefix`, in name order.
    static QList<Texture> textures(const QString &prefix);
    /// A font is known by its file's base name.
    static const BitmapFont *font(const QString &name);

    /// The bytes of pixels that the living sets hold.
    static qsizetype heldBytes();

    /// For a process that starts the game many times and wants to decode each sheet only once.
    static void setSheetReader(SheetReader reader);

private:
    struct Queued {
        QString path;
        double scale;
    };

    /// What a worker makes of one queued file.
    struct Loaded {
        Textures textures;
        std::optional<BitmapFont> font;
        qsizetype bytes = 0;
        /// The file that could not be read, if any.
        QString damaged;
    };

    static Loaded read(const Queued &queued, SheetReader readSheet);
    void add(const QString &descriptorPath, const Loaded &loaded);

    QList<Queued> _queue;
    std::list<BackgroundTask> _decodings;
    qsizetype _decoded = 0;
    Textures _textures;
    std::map<QString, BitmapFont> _fonts;
    qsizetype _heldBytes = 0;
};
