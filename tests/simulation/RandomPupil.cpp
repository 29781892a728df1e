#include "simulation/RandomPupil.h"

#include "platform/display/Stage.h"
#include "support/Player.h"

namespace {

constexpr int PLAIN_APPEAL = 10;

/// Holding back is a choice too, or a quiz would be paused whenever nothing else can be tapped.
constexpr int APPEAL_OF_WAITING = 10;

int appealOf(const QString &button)
{
    // The first option is the right one in a test book.
    static const QHash<QString, int> appeals{
        {"option:0", 200},       {"BTN-STOP", 1}, {"BTN-LIBRARY", 20}, {"BTN-BREAK", 25}, {"BTN-CONTINUE", 60},
        {"BTN-BOOK1", 80},       {"BTN-YES", 60}, {"BTN-LOGOUT", 20},  {"BTN-BACK", 20},  {"BTN-EVALUATION-CLOSE", 60},
        {"BTN-WEEKLY-CLOSE", 60}};
    return appeals.value(button, button.startsWith("level:") ? 25 : PLAIN_APPEAL);
}

QPoint anywhere(Dice &dice)
{
    const QSize size = Stage::instance().window().size();
    return {dice.between(1, size.width() - 1), dice.between(1, size.height() - 1)};
}

} // namespace

QList<QQuickItem *> RandomPupil::buttonsInReach()
{
    QList<QQuickItem *> items = Player::visibleItems();
    items.removeIf(
        [](const QQuickItem *item) { return !item->isEnabled() || !item->inherits("QQuickAbstractButton"); });
    return items;
}

void RandomPupil::tapSomething(Dice &dice, Diary &diary)
{
    if (dice.chance(0.04)) {
        const QPoint place = anywhere(dice);
        diary.note("tap anywhere", QString("%1,%2").arg(place.x()).arg(place.y()));
        return Player::tapAt(place);
    }

    struct Choice {
        const QQuickItem *button;
        int weight;
    };
    QList<Choice> choices{{nullptr, APPEAL_OF_WAITING}};
    for (const QQuickItem *button : buttonsInReach())
        choices.append({button, appealOf(button->objectName())});

    const QQuickItem *button = dice.weighted(choices).button;
    if (!button) return;
    diary.note("tap", button->objectName());
    const QPoint place = Player::placeOf(*button).center();
    dice.chance(0.5) ? Player::tapAt(place) : Player::touchAt(place);
}
