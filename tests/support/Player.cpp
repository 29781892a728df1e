/*
 * Reads the stage's item tree and sends Qt's test events to its window. Items are gathered from
 * the overlay layer down, the last view of a layer first, so the first match in `find` is the
 * topmost. Gathering also polishes each visible item, so sizes and places read afterwards are up
 * to date.
 */
#include "support/Player.h"

#include "platform/display/Stage.h"

#include <QTest>

namespace {

QQuickWindow &window()
{
    return Stage::instance().window();
}

void collectVisible(QQuickItem &item, QList<QQuickItem *> &found)
{
    // Qt Quick counts an item as visible only if its ancestors are, so the whole subtree can be
    // skipped.
    if (!item.isVisible()) return;
    found.append(&item);
    for (QQuickItem *child : item.childItems())
        collectVisible(*child, found);
    // Rows and texts are laid out just before a frame, and no frame need have been drawn.
    item.ensurePolished();
}

QStringList viewNames(Stage::Layer layer)
{
    QStringList names;
    // Hidden views are named too, unlike in `visibleItems`.
    for (const QQuickItem *view : Stage::instance().layer(layer).childItems())
        names.append(view->objectName());
    return names;
}

} // namespace

QList<QQuickItem *> Player::visibleItems()
{
    QList<QQuickItem *> found;
    for (const auto layer : {Stage::Layer::Overlay, Stage::Layer::PopUps, Stage::Layer::Screens}) {
        const QList<QQuickItem *> views = Stage::instance().layer(layer).childItems();
        for (auto view = views.rbegin(); view != views.rend(); ++view)
            collectVisible(**view, found);
    }
    return found;
}

QQuickItem *Player::find(const QString &name)
{
    for (QQuickItem *item : visibleItems()) {
        if (item->objectName() == name) return item;
    }
    return nullptr;
}

QString Player::screenName()
{
    // Two views on the layer at once give "A, B", so a comparison with one name fails.
    return viewNames(Stage::Layer::Screens).join(", ");
}

QStringList Player::popUpNames()
{
    return viewNames(Stage::Layer::PopUps);
}

QRect Player::placeOf(const QQuickItem &item)
{
    return item.mapRectToScene({QPointF(), item.size()}).toRect();
}

void Player::tapAt(QPoint place)
{
    QTest::mouseClick(&window(), Qt::LeftButton, {}, place);
}

void Player::touchAt(QPoint place)
{
    static const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    // The temporary sends its events when it is destroyed at the end of the statement, so the
    // press arrives before the release.
    QTest::touchEvent(&window(), touchScreen.get()).press(0, place);
    QTest::touchEvent(&window(), touchScreen.get()).release(0, place);
}

void Player::typeKeys(const QString &keys)
{
    // Only Latin-1 characters can be typed this way; `toLatin1` turns others into 0.
    for (const QChar key : keys)
        QTest::keyClick(&window(), key.toLatin1());
}

void Player::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&window(), key, modifiers);
}

QImage Player::look()
{
    return window().grabWindow();
}
