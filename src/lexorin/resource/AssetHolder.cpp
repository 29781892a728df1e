#include "lexorin/resource/AssetHolder.h"

#include "lexorin/resource/AssetPath.h"
#include "platform/display/Stage.h"

#include <QGuiApplication>

#include <cmath>

namespace {

/// The share of the progress that the sheets take; the bundles take the rest.
constexpr double SHEET_SHARE = 0.9;

/// The pixels for each unit that a background needs to cover the stage, on the sharpest of the screens. The menus'
/// backgrounds are two fifths of all the sheets, and a desktop's window shows them at little more than half their size.
double backgroundScale()
{
    constexpr QSizeF BACKGROUND(1200, 1600);
    // In steps that make both sides whole pixels.
    constexpr double STEPS = 400;
    const QSizeF stage = QSizeF(Stage::instance().window().size()) * qGuiApp->devicePixelRatio();
    const double height = BACKGROUND.scaled(stage, Qt::KeepAspectRatioByExpanding).height();
    return std::ceil(STEPS * height / BACKGROUND.height()) / STEPS;
}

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

    for (int sheet = 0; sheet <= 6; ++sheet)
        _assets.enqueue(sheetPath("BG/BG-" + QString::number(sheet) + "_{scale}x.xml"), backgroundScale());
    const QStringList sheets = {"BOOKMENU/BOOKMENU-0_{scale}x.xml", "BTN_LEVEL/BTN_LEVEL-0_{scale}x.xml",
                                "BTN_LEVEL/BTN_LEVEL-1_{scale}x.xml", "SCHEDULE/SCHEDULE-0_{scale}x.xml",
                                "VOCABULARY/VOCABULARY-0_{scale}x.xml"};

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

    for (const QString &sheet : sheets)
        _assets.enqueue(sheetPath(sheet));
    _assets.loadQueue([=, this](double ratio) {
        progress(SHEET_SHARE * ratio);
        if (ratio == 1) _gafObject.convert(bundlePaths, onConverted);
    });
}

QString AssetHolder::sheetPath(QString pattern) const
{
    return assetPath(pattern.replace("{scale}", QString::number(_assetScale)));
}

// The status pop-ups can lie over the weekly board, so each has its own marks: 0, 1... and 20, 21...
void AssetHolder::copyMarks(const QString &name, int count)
{
    for (int i = 0; i < count; ++i) {
        _gafObject.copy(name, name + QString::number(i));
        _gafObject.copy(name, name + QString::number(20 + i));
    }
}
