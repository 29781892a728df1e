#pragma once

#include "platform/display/asset/Atlas.h"
#include "platform/display/asset/BitmapFont.h"
#include "platform/display/asset/DecodeQueue.h"

#include <QObject>
#include <QSet>

#include <list>

/// Tells views that pictures which were let go are back in memory.
class AssetSignals : public QObject {
    Q_OBJECT
signals:
    void restored();
};

/// A set of packaged textures and bitmap fonts, loaded through a queue. Views find what any living set holds by
/// its name alone.
class AssetManager {
public:
    using Progress = std::function<void(double ratio)>;
    using SheetReader = QImage (*)(const QString &path);
    /// Sheets by the paths of their descriptors.
    using Sheets = QSet<QString>;

    /// How long a sheet's textures keep their pixels in memory.
    enum class Keeping {
        Always,
        /// Only while a view or a `Keep` holds one of the sheet's textures. The rest of the time the sheet takes no
        /// memory, and a lookup decodes it again from its file on a worker.
        WhileShown,
    };

    /// Holds the pixels of some sheets in memory while it lives, and brings back those that were let go.
    class Keep {
    public:
        Keep() = default;

    private:
        friend class AssetManager;
        std::shared_ptr<void> _held;
    };

    AssetManager();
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
    /// Sheets kept only while shown are held from their loading until this is called, so that a screen that comes
    /// after the load finds them without waiting.
    void releaseLoaded();
    /// Releases everything and abandons a running load.
    void purge();

    /// A null image if there is no such texture. A texture whose sheet was let go has its units but no pixels yet:
    /// the lookup starts decoding the sheet again, and `events().restored` tells when the pixels are back. A sheet
    /// that fails to decode again is told of in the log only.
    static Texture texture(const QString &name);
    /// The textures whose names begin with `prefix`, in name order, alike.
    static QList<Texture> textures(const QString &prefix);
    /// A font is known by its file's base name.
    static const BitmapFont *font(const QString &name);

    /// Whether a living set has a texture of that name, whether or not its pixels are in memory.
    static bool has(const QString &name);
    /// Whether the pixels of the texture of that name are in memory now.
    static bool holds(const QString &name);
    /// Whether the last try to decode the texture's sheet again failed. The next lookup tries once more.
    static bool failed(const QString &name);
    /// Why a view has no pixels for the name: there is no such texture, or its sheet could not be decoded again.
    /// Empty while the pixels are in memory or on their way.
    static QString whyMissing(const QString &name);
    /// The bytes of pixels that the living sets hold.
    static qsizetype heldBytes();

    /// Lets go of the pixels of each sheet kept only while shown, where no one else holds any of its textures.
    static void letGoOfUnshown();
    /// The sheets kept only while shown that a view or a `Keep` holds now.
    static Sheets sheetsInUse();
    /// The sheets of the textures whose names begin with `prefix`.
    static Sheets sheetsOf(const QString &prefix);
    /// Keeps those sheets in memory while the result lives, decoding again the ones that were let go.
    static Keep keep(const Sheets &sheets);
    /// Whether a sheet is being decoded again that no one has given up waiting for.
    static bool isRestoring();
    /// Calls `ready` once no sheet is being decoded again, at once if none is; not at all once `owner` has expired.
    /// Whoever waits sets a bound of their own, for a decoding that never ends.
    static void afterRestoring(const std::weak_ptr<void> &owner, Clock::Call ready);
    /// For a waiter that has waited past its bound: the sheets being decoded now no longer count as such, so that a
    /// file that does not answer, as on a card that hangs, holds no later wait back. Their pixels still come in when
    /// they are ready.
    static void stopAwaitingRestores();
    static AssetSignals &events();

    /// For a process that starts the game many times and wants to decode each sheet only once: `reader` stands in for
    /// the decoding of each sheet, once the queue of decodes has read its file. Null for the game's own decoding.
    static void setSheetReader(SheetReader reader);

private:
    using Request = DecodeQueue::Request;

    struct Queued {
        QString path;
        double scale;
        Keeping keeping;
    };

    /// The pixels of one place on a sheet, which all the names of that place share.
    struct Place {
        /// Without pixels while its sheet is let go.
        Texture texture;
    };
    using Places = QMap<QString, std::shared_ptr<Place>>;

    /// What a worker makes of one queued file.
    struct Loaded {
        Places places;
        std::optional<BitmapFont> font;
        /// The bytes of pixels that the sheet's textures hold together.
        qsizetype bytes = 0;
        /// The file that could not be read, if any.
        QString damaged;

        qint64 heldBytes() const { return bytes; }
    };

    struct Sheet {
        enum class State { Held, LetGo, Restoring };

        Queued source;
        /// Its own places by name, whatever another sheet calls its own.
        Places places;
        qsizetype bytes = 0;
        State state = State::Held;
        bool failed = false;
        int keepers = 0;
        /// Null once the set is gone.
        AssetManager *set = nullptr;
    };

    /// A texture's place and the sheet that it lies on.
    struct Entry {
        std::shared_ptr<Place> place;
        std::shared_ptr<Sheet> sheet;
    };

    /// Decodes a sheet that the queue has read, and cuts it.
    static Request decode(const Queued &queued, std::function<void(const Loaded &)> done);
    static Loaded read(const Queued &queued, const QImage &sheet);
    static const Entry *find(const QString &name);
    static Texture lookUp(const Entry &entry);
    static void restoreIfLetGo(Sheet &sheet);
    static void callWaitersIfRestored();
    void add(const Queued &queued, const Loaded &loaded);
    void restore(const std::shared_ptr<Sheet> &sheet);
    static void takeBack(Sheet &sheet, const Loaded &loaded);
    void releaseSheets();

    /// A sheet being decoded again, and whether anyone still waits for it.
    struct Restoring {
        Request task;
        bool awaited = true;
    };

    QList<Queued> _queue;
    std::list<Request> _decodings;
    qsizetype _decoded = 0;
    std::list<Restoring> _restorings;
    QMap<QString, Entry> _entries;
    QList<std::shared_ptr<Sheet>> _sheets;
    /// Those held since their loading.
    QList<std::shared_ptr<Sheet>> _loaded;
    std::map<QString, BitmapFont> _fonts;
    qsizetype _fontBytes = 0;
};
