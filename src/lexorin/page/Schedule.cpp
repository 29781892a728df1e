/*
 * Rebuilds the trophy board from the selected book and the pupil's progress in it. `refresh` walks
 * the levels in order, lets `place` find each cup's spot and `trophyOf` its trophy, and announces
 * everything with one signal at the end.
 */
#include "lexorin/page/Schedule.h"

#include "lexorin/ini/SOManager.h"

namespace {

// A stored rate of 0 still gives silver; only a level without an entry gives "NONE".
QString trophyOf(const LearnData &progress, int index)
{
    const auto rate = progress.bestrate.find(index);
    if (rate == progress.bestrate.end()) return "NONE";
    return rate->second == 100 ? "GOLD" : "SILVER";
}

/// Three cups stand in a row. Otherwise they fill two columns left of the centre, and from eleven cups on the second
/// half fills two more on the right.
void place(Cup &cup, int index, int count)
{
    constexpr double PITCH = 1.2;
    if (count == 3) {
        cup.shift = PITCH * (index - 1);
        return;
    }
    // With 11 cups, 5 go left and 6 right. Index 7 is then the third on the right, so it stands at
    // shift 1 in row 1.
    const int onTheLeft = count <= 10 ? count : count / 2;
    const bool isLeft = index < onTheLeft;
    const int inBlock = isLeft ? index : index - onTheLeft;
    cup.shift = (isLeft ? -2 : 1) + PITCH * (inBlock % 2);
    cup.row = inBlock / 2;
}

} // namespace

void Schedule::refresh()
{
    const SOManager &store = SOManager::instance();
    const QList<LevelSet> &levels = store.selectedBook().limit;
    const LearnData &progress = store.selectedLearnData();
    const int count = int(levels.size());
    _cups.clear();
    _rowCount = 0;
    for (int index = 0; index < count; ++index) {
        Cup cup;
        cup.level = index;
        place(cup, index, count);
        // Skips rather than ends the loop, because the right block starts again at row 0 after the
        // left one has run past the limit.
        if (cup.row >= MOST_ROWS) continue;
        cup.label = levels[index].text("Stage");
        cup.star = trophyOf(progress, index);
        _rowCount = std::max(_rowCount, cup.row + 1);
        _cups.append(QVariant::fromValue(cup));
    }
    // Rates stored for levels outside the book are left out, so they cannot add to the gold count.
    const auto isGold = [count](const auto &rate) {
        return rate.first >= 0 && rate.first < count && rate.second == 100;
    };
    _goldCount = QString("%1/%2").arg(std::ranges::count_if(progress.bestrate, isGold)).arg(count);
    emit refreshed();
}
