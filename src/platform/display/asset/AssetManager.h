#pragma once

#include "platform/clock/BackgroundTask.h"
#include "platform/display/asset/Atlas.h"
#include "platform/display/asset/BitmapFont.h"
#include "platform/display/asset/PixelFile.h"

#include <list>

/// A set of packaged textures and bitmap fonts, loaded through a queue. Views find what any living set holds by
/// its name alone.
class AssetManager {
public:
    using Progress = std::function<void(double ratio)>;
    using SheetReader = QImage (*)(const QString &path);

    /// How long a sheet's textures keep their pixels in memory.
    enum class Keeping {
        Always,
        /// Only while a view holds them: the rest of the time they wait in the scratch file, from which a lookup maps
        /// them back at once. Where there is no such file they are kept always.
        WhileShown,
    };

    /// Textures kept only while shown wait in a scratch file in that folder; without one they are kept always.
    explicit AssetManager(QString scratchFolder = {});
    ~AssetManager();
    Q_DISABLE_COPY_MOVE(AssetManager)

    /// Queues an atlas (".xml") or a bitmap font (".fnt"), whose sheet is the PNG of the same name beside it.
    /// Its textures keep `scale` pixels for each pixel of the sheet, as `cutTexture` does. Fonts are kept always.
    void enqueue(const QString &descriptorPath, double scale = 1, Keeping keeping = Keeping::Always)
    {
        _queue.append({descriptorPath, scale, keeping});
    }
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
    /// Whether the pixels of the texture of that name are in memory now.
    static bool holds(const QString &name);
    /// Lets go of the pixels of textures kept only while shown, where no one else holds them any more.
    static void letGoOfUnshown();

    /// For a process that starts the game many times and wants to decode each sheet only once.
    static void setSheetReader(SheetReader reader);

private:
    struct Queued {
        QString path;
        double scale;
        Keeping keeping;
    };

    /// The pixels of one place on a sheet, which all the names of that place share.
    struct Place {
        /// Without pixels while they wait in the file.
        Texture texture;
        std::optional<PixelFile::Slot> slot;
    };
    using Places = QMap<QString, std::shared_ptr<Place>>;

    /// What a worker makes of one queued file.
    struct Loaded {
        Places places;
        std::optional<BitmapFont> font;
        /// Those of the pixels that stay in memory.
        qsizetype keptBytes = 0;
        /// The file that could not be read, if any.
        QString damaged;
    };

    static Loaded read(const Queued &queued, SheetReader readSheet, PixelFile *file);
    void add(const QString &descriptorPath, const Loaded &loaded);
    /// Maps the pixels back from the file if they wait there.
    Texture shown(Place &place) const;

    QList<Queued> _queue;
    std::list<BackgroundTask> _decodings;
    qsizetype _decoded = 0;
    QString _scratchFolder;
    std::shared_ptr<PixelFile> _file;
    Places _places;
    std::map<QString, BitmapFont> _fonts;
    qsizetype _keptBytes = 0;
};
