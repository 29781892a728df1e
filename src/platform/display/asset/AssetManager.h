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
    void enqueue(const QString &descriptorPath) { _queue.append(descriptorPath); }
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
    void add(const QString &descriptorPath, const QImage &sheet);

    QStringList _queue;
    std::list<BackgroundTask> _decodings;
    qsizetype _decoded = 0;
    Textures _textures;
    std::map<QString, BitmapFont> _fonts;
};
