#include "lexorin/resource/AssetHolder.h"

#include "lexorin/resource/AssetPath.h"
#include "lexorin/resource/SheetScale.h"

namespace {

/// The share of the progress that the sheets take; the bundles take the rest.
constexpr double SHEET_SHARE = 0.9;

} // namespace

void AssetHolder::loadLoginAssets(const AssetManager::Progress &progress, Clock::Call loaded)
{
    const double screens = screenSheetScale();
    const double popUps = popUpSheetScale();
    // The status panels are fitted to the stage, and the font's glyphs are small: both keep their files' pixels.
    load({{"LOGIN/LOGIN-0_{scale}x.xml", screens},
          {"COMMON/COMMON-0_{scale}x.xml", popUps},
          {"FONT/FONT0.fnt", 1},
          {"LOADING/LOADING_{scale}x.xml", popUps},
          {"WEEKLYTABLE/WEEKLYTABLE-0_{scale}x.xml", 1}},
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

    // Only one menu is shown at a time, and none during a quiz.
    constexpr auto WHILE_SHOWN = AssetManager::Keeping::WhileShown;
    const double screens = screenSheetScale();
    QList<Sheet> sheets;
    for (int sheet = 0; sheet <= 6; ++sheet)
        sheets.append({"BG/BG-" + QString::number(sheet) + "_{scale}x.xml", screens, WHILE_SHOWN});
    for (const char *sheet : {"BOOKMENU/BOOKMENU-0_{scale}x.xml", "BTN_LEVEL/BTN_LEVEL-0_{scale}x.xml",
                              "BTN_LEVEL/BTN_LEVEL-1_{scale}x.xml", "SCHEDULE/SCHEDULE-0_{scale}x.xml"})
        sheets.append({sheet, screens, WHILE_SHOWN});
    // The word card is a pop-up, but only the word lists show it.
    sheets.append({"VOCABULARY/VOCABULARY-0_{scale}x.xml", popUpSheetScale(), WHILE_SHOWN});

    QStringList bundles = {"Bear-Breakthrough", "Book-GoNext", "Book-GoPrev", "LoginEnglish2"};
    for (const char *gait : {"Walk", "Jump"}) {
        for (int book = 1; book <= 9; ++book)
            bundles << QString("Number-%1-%2").arg(book).arg(gait);
    }
    bundles << "TapToStart";

    load(
        sheets, "MAIN-GAF", bundles, [](double) {}, [this] { _menuPhase = Phase::Loaded; });
}

void AssetHolder::load(const QList<Sheet> &sheets, const QString &bundleFolder, const QStringList &bundles,
                       const AssetManager::Progress &progress, Clock::Call loaded)
{
    QStringList bundlePaths;
    for (const QString &name : bundles)
        bundlePaths << assetPath(bundleFolder + '/' + name + ".zip");
    const auto onConverted = [progress, loaded = std::move(loaded)](double ratio) {
        progress(SHEET_SHARE + (1 - SHEET_SHARE) * ratio);
        if (ratio == 1) loaded();
    };

    for (const Sheet &sheet : sheets)
        _assets.enqueue(sheetPath(sheet.pattern), sheet.scale, sheet.keeping);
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
