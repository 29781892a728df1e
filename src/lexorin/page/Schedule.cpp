#include "lexorin/page/Schedule.h"

#include "lexorin/ini/SOManager.h"

namespace {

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
    const int count = int(levels.size());
    int gold = 0;
    _cups.clear();
    _rowCount = 0;
    for (int index = 0; index < count; ++index) {
        Cup cup{levels[index].text("Stage"), trophyOf(store.selectedLearnData(), index)};
        place(cup, index, count);
        gold += cup.star == "GOLD";
        _rowCount = std::max(_rowCount, cup.row + 1);
        _cups.append(QVariant::fromValue(cup));
    }
    _goldCount = QString("%1/%2").arg(gold).arg(count);
    emit refreshed();
}
