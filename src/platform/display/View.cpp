/*
 * Builds a QML item at the window's size and moves it between the stage's layers. Each move passes
 * through `moveTo`, which has the stage work out afresh what the pop-ups block.
 */
#include "platform/display/View.h"

#include "platform/display/item/FilePicture.h"

View::View(const QString &file, const QVariantMap &properties) : _context(Stage::instance().engine().rootContext())
{
    Stage &stage = Stage::instance();
    QVariantMap initial = properties;
    initial.insert("width", stage.window().width());
    initial.insert("height", stage.window().height());

    // A component keeps the context of its last item alive, and with it the bindings, so it must not be a lasting one.
    QQmlComponent component(&stage.engine(), stage.component("qrc:/qml/" + file).url());
    _item.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(initial, &_context)));
    // Ends the program, so later code can count on `_item`.
    if (!_item) qFatal("%s", qUtf8Printable(component.errorString()));
}

View::~View()
{
    hide();
    QQuickItem *item = _item.release();
    // Deletion waits for the event loop; should the stage go first, the new parent deletes the
    // item.
    item->setParent(&Stage::instance()._retired);
    item->deleteLater();
}

void View::show(Stage::Layer layer)
{
    if (isOn(layer)) return;
    QQuickItem &parent = Stage::instance().layer(layer);
    _item->setSize(parent.size());
    // Enabled before the move, so that the blocking worked out there has the last word.
    _item->setEnabled(true);
    moveTo(&parent);
}

void View::retire()
{
    _item->setEnabled(false);
    FilePicture::keepWhatIsHeldBelow(*_item);
}

void View::hide()
{
    moveTo(nullptr);
}

bool View::isOn(Stage::Layer layer) const
{
    return _item->parentItem() == &Stage::instance().layer(layer);
}

void View::moveTo(QQuickItem *parent)
{
    _item->setParentItem(parent);
    Stage::instance().blockBeneathTopPopUp();
}
