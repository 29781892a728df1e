/*
 * Lays out the selected book's levels as pages of tiles and keeps the marked level in the store.
 * refresh counts the levels, stores the mark and then sets up the pager. tiles builds the current
 * page anew from the pager and the store, so a change of either needs only the refreshed signal.
 * Marks count levels from 1, while tile indexes and the rows of limit count from 0.
 */
#include "lexorin/page/LevelMenu.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/page/BookScene.h"
#include "lexorin/quiz/Stars.h"
#include "lexorin/resource/AssetHolder.h"

namespace {

constexpr int COLUMNS = 2;
const QString LEVEL_SKIN = "BTN-LEVEL";

LevelTile tileOf(int index, const LevelSet &row, const LearnData &progress)
{
    LevelTile tile;
    tile.index = index;
    tile.stage = row.text("Stage");
    // The "-0" texture stands for the whole set: without it the skin stays empty.
    if (const QString skin = LEVEL_SKIN + tile.stage; AssetManager::has(skin + "-0")) tile.skin = skin;
    if (const auto rate = progress.bestrate.find(index); rate != progress.bestrate.end())
        tile.tier = starTier(rate->second);
    // With a pass of 3, indexes 0 to 3 are open, which are levels 1 to 4.
    tile.open = index <= progress.pass;
    // An empty lastlevelindex equals no number, so no tile is marked then.
    tile.marked = tile.open && progress.lastlevelindex == index + 1;
    if (tile.open) tile.caption = row.text("ChineseType");
    return tile;
}

/// The level just played, else the one chosen last, else the next to play.
int levelToMark(const LearnData &progress, int levelCount)
{
    // An openLevel of 0 is treated like an absent one.
    const int opened = progress.openLevel.value_or(0);
    // With 20 levels, a pass of 5 and nothing opened or chosen, this gives 6; a pass of 20 gives
    // 21, which is cut to 20 below.
    const int level = opened != 0 ? opened : progress.lastlevelindex.value_or(std::min(progress.pass, levelCount) + 1);
    // The outer max gives 1 even for a book without levels, so the index marked - 1 is never
    // negative.
    return std::max(1, std::min(level, levelCount));
}

} // namespace

LevelMenu::LevelMenu(AssetHolder &main)
    : _logo(main.gafObject()["LoginEnglish2"]), _flip(main.gafObject()["Book-GoPrev"])
{
    const AccountSO &account = SOManager::instance().currentAccount();
    _background = BookScene::background(account, account.selectedBookID);
    _mascot = BookScene::walkingMascot(main.gafObject(), account.selectedBookID);
    for (Clip *clip : {_logo, _flip, _mascot}) {
        // Shows the first frame only; the mascot is null for a book that has none.
        if (clip) clip->gotoAndStop(1);
    }
    connect(&_pager, &Pager::changed, this, &Screen::refreshed);
    // Every page, and every tier that a level may reach, is drawn at once.
    _levelSkins = AssetManager::keep(AssetManager::sheetsOf(LEVEL_SKIN));
}

void LevelMenu::refresh()
{
    const SOManager &store = SOManager::instance();
    const BookData &book = store.selectedBook();
    // tiles reads a row of limit for each level, so the count may not exceed the rows there are.
    const int levelCount = std::min(book.levelSize, int(book.limit.size()));
    const int marked = levelToMark(store.selectedLearnData(), levelCount);
    mark(marked);

    // A multiple of 8 fills pages of four rows by two: 16 levels make two full pages. Other counts
    // get three rows, so 18 levels make three pages of 6.
    _rowCount = levelCount % 8 == 0 ? 4 : 3;
    _pager.setList(levelCount, _rowCount * COLUMNS);
    // The page can be found only after setList has set the page size: with 8 slots, level 9 has
    // index 8 and opens the second page.
    _pager.showPageOf(marked - 1);
}

QVariantList LevelMenu::tiles() const
{
    const SOManager &store = SOManager::instance();
    // Starts with blank tiles, so slots after the last level on a short page keep the index -1.
    QVariantList tiles(qsizetype(_rowCount) * COLUMNS, QVariant::fromValue(LevelTile()));
    for (int index = _pager.first(); index < _pager.end(); ++index)
        tiles[index - _pager.first()].setValue(
            tileOf(index, store.selectedBook().limit[index], store.selectedLearnData()));
    return tiles;
}

void LevelMenu::openLevel(int index)
{
    // Index 4 is stored as level 5, before the event leaves this screen.
    mark(index + 1);
    emit refreshed();
    send({ACTIVE_OPEN_LEVEL, index});
}

void LevelMenu::mark(int level)
{
    SOManager &store = SOManager::instance();
    store.editSelectedLearnData().lastlevelindex = level;
    store.update();
}
