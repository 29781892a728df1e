#pragma once

#include <QImage>
#include <QStringList>

class QQuickItem;

/// Eyes and fingers on the running game's stage: finds items by `objectName` and sends real input events.
namespace Player {

/// The visible items, the topmost view's first.
QList<QQuickItem *> visibleItems();
/// The visible item of that name; where several views have one, the topmost view's. Null if there is none.
QQuickItem *find(const QString &name);

/// The name of the screen's view, and those of the pop-ups from the bottom up.
QString screenName();
QStringList popUpNames();

/// Where on the stage an item lies.
QRect placeOf(const QQuickItem &item);

/// These reach whatever is on top at that place, or has the focus.
void tapAt(QPoint place);
void touchAt(QPoint place);
void typeKeys(const QString &keys);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

QImage look();

} // namespace Player
