#include "lexorin/resource/AssetHolder.h"

#include "lexorin/resource/AssetPath.h"

namespace {

/// The share of the progress that the sheets take; the bundles take the rest.
constexpr double SHEET_SHARE = 0.9;

} // namespace

void AssetHolder::loadLoginAssets(const AssetManager::Progress &progress, Clock::Call loaded)
{
    load({"LOGIN/LOGIN-0_{scale}x.xml", "COMMON/COMMON-0_{scale}x.xml", "FONT/FONT0.fnt",
          "LOADING/LOADING_{scale}x.xml", "WEEKLYTABLE/WEEKLYTABLE-0_{scale}x.xml"},
         "LOGIN-GAF",
         {"Koala", "LoginLogo", "Rainbow", "LoginEnglish", "Bar-Blue", "Bar-Red", "Daily-Check", "Daily-Coin",
          "Weekly-Check", "Weekly-Coin"},
         progress, [this, loaded = std::move(loaded)] {
             copyMarks("Daily-Check", 7);
             copyMarks("Weekly-Check", 3);
             loaded();
         });
}

void AssetHolder::loadMainAssets()
{
    if (_menuPhase != Phase::NotLoaded) return;
    _menuPhase = Phase::Loading;

    QStringList sheets;
    for (int sheet = 0; sheet <= 6; ++sheet)
        sheets << "BG/BG-" + QString::number(sheet) + "_{scale}x.xml";
    sheets +=
        {"BOOKMENU/BOOKMENU-0_{scale}x.xml", "BTN_LEVEL/BTN_LEVEL-0_{scale}x.xml", "BTN_LEVEL/BTN_LEVEL-1_{scale}x.xml",
         "SCHEDULE/SCHEDULE-0_{scale}x.xml", "VOCABULARY/VOCABULARY-0_{scale}x.xml"};

    QStringList bundles = {"Bear-Breakthrough", "Book-GoNext", "Book-GoPrev", "LoginEnglish2"};
    for (const char *gait : {"Walk", "Jump"}) {
        for (int book = 1; book <= 9; ++book)
            bundles << QString("Number-%1-%2").arg(book).arg(gait);
    }
    bundles << "TapToStart";

    load(
        sheets, "MAIN-GAF", bundles, [](double) {}, [this] { _menuPhase = Phase::Loaded; });
}

void AssetHolder::load(const QStringList &sheets, const QString &bundleFolder, const QStringList &bundles,
                       const AssetManager::Progress &progress, Clock::Call loaded)
{
    QStringList bundlePaths;
    for (const QString &name : bundles)
        bundlePaths << assetPath(bundleFolder + '/' + name + ".zip");
    const auto onConverted = [progress, loaded = std::move(loaded)](double ratio) {
        progress(SHEET_SHARE + (1 - SHEET_SHARE) * ratio);
        if (ratio == 1) loaded();
    };

    for (QString sheet : sheets)
        _assets.enqueue(assetPath(sheet.replace("{scale}", QString::number(_assetScale))));
    _assets.loadQueue([=, this](double ratio) {
        progress(SHEET_SHARE * ratio);
        if (ratio == 1) _gafObject.convert(bundlePaths, onConverted);
    });
}

// The status pop-ups can lie over the weekly board, so each has its own marks: 0, 1... and 20, 21...
void AssetHolder::copyMarks(const QString &name, int count)
{
    for (int i = 0; i < count; ++i) {
        _gafObject.copy(name, name + QString::number(i));
        _gafObject.copy(name, name + QString::number(20 + i));
    }
}
