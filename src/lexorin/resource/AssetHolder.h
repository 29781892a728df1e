#pragma once

#include "platform/display/asset/AssetManager.h"
#include "platform/display/asset/ClipLibrary.h"

/// Loads the textures and clips of the log-in and menu phases, keeps them for the game's life and lends them to every
/// screen and pop-up.
class AssetHolder {
public:
    explicit AssetHolder(double assetScale) : _assetScale(assetScale) {}

    /// `progress` runs from 0 to 1; `loaded` follows the report of 1.
    void loadLoginAssets(const AssetManager::Progress &progress, Clock::Call loaded);
    /// Starts loading the menu phase, unless that has been done before.
    void loadMainAssets();
    bool isLoadedMainAsset() const { return _menuPhase == Phase::Loaded; }
    /// The menu phase's pictures stay from their loading until a screen of that phase is shown; after that each sheet
    /// lasts only while something shows it.
    void menuShown() { _assets.releaseLoaded(); }

    const ClipLibrary &gafObject() const { return _gafObject; }

private:
    enum class Phase { NotLoaded, Loading, Loaded };
    struct Sheet {
        QString pattern;
        /// Those of `AssetManager::enqueue`.
        double scale;
        AssetManager::Keeping keeping = AssetManager::Keeping::Always;
    };

    void load(const QList<Sheet> &sheets, const QString &bundleFolder, const QStringList &bundles,
              const AssetManager::Progress &progress, Clock::Call loaded);
    QString sheetPath(QString pattern) const;
    void copyMarks(const QString &name, int count);

    double _assetScale;
    AssetManager _assets;
    ClipLibrary _gafObject;
    Phase _menuPhase = Phase::NotLoaded;
};
