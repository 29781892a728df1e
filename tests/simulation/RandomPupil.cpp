#include "simulation/RandomPupil.h"

#include "platform/display/Stage.h"
#include "support/Player.h"

#include <QTest>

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

void pressAt(QPoint place, const std::function<void()> &linger)
{
    QWindow *window = &Stage::instance().window();
    QTest::mousePress(window, Qt::LeftButton, {}, place);
    // Qt remembers a button that is down, and a run that ends here must not leave it to the next.
    const QScopeGuard release([&] { QTest::mouseRelease(window, Qt::LeftButton, {}, place); });
    linger();
}

} // namespace

QList<QQuickItem *> RandomPupil::buttonsInReach()
{
    QList<QQuickItem *> items = Player::visibleItems();
    items.removeIf(
        [](const QQuickItem *item) { return !item->isEnabled() || !item->inherits("QQuickAbstractButton"); });
    return items;
}

void RandomPupil::tapSomething(Dice &dice, Diary &diary, const std::function<void()> &linger)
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
    const bool isLong = dice.chance(0.08);
    diary.note(isLong ? "long press" : "tap", button->objectName());
    const QPoint place = Player::placeOf(*button).center();
    if (isLong) return pressAt(place, linger);
    dice.chance(0.5) ? Player::tapAt(place) : Player::touchAt(place);
}
