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
    using SheetReader = QImage (*)(const QString &path, double scale);

    AssetManager();
    ~AssetManager();
    Q_DISABLE_COPY_MOVE(AssetManager)

    /// Queues an atlas (".xml") or a bitmap font (".fnt"), whose sheet is the PNG of the same name beside it.
    /// `scale` is that of `readSheet`.
    void enqueue(const QString &descriptorPath, double scale = 1) { _queue.append({descriptorPath, scale}); }
    /// Decodes the queued sheets off the loop and reports after each; the last report is exactly 1.
    /// A missing or damaged file ends the program.
    void loadQueue(const Progress &progress);
    /// Releases everything and abandons a running load.
    void purge();

    /// A null image if there is no such texture.
    static QImage texture(const QString &name);
    /// The textures whose names begin with `prefix`, in name order.
    static QList<QImage> textures(const QString &prefix);
    /// A font is known by its file's base name.
    static const BitmapFont *font(const QString &name);

    /// For a process that starts the game many times and wants to decode each sheet only once.
    static void setSheetReader(SheetReader reader);

private:
    struct Queued {
        QString path;
        double scale;
    };

    void add(const QString &descriptorPath, const QImage &sheet);

    QList<Queued> _queue;
    std::list<BackgroundTask> _decodings;
    qsizetype _decoded = 0;
    Textures _textures;
    std::map<QString, BitmapFont> _fonts;
};
