#include <QGenericPlugin>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

namespace {

bool shows(const QQuickItem &item, const QString &name)
{
    const auto childShows = [&](const QQuickItem *child) { return shows(*child, name); };
    return item.isVisible() && (item.objectName() == name || std::ranges::any_of(item.childItems(), childShows));
}

} // namespace

/// Lets the launch of an unchanged program be timed. Qt loads it for QT_QPA_GENERIC_PLUGINS=ExitWhenDrawn:<name>; at
/// the first frame that shows an item of that name, it prints a line and ends the program.
class ExitWhenDrawn : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ExitWhenDrawn.json")
public:
    QObject *create(const QString &, const QString &itemName) override
    {
        _itemName = itemName;
        qGuiApp->installEventFilter(this);
        return new QObject;
    }

private:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        const auto *window = event->type() == QEvent::Show ? qobject_cast<QQuickWindow *>(receiver) : nullptr;
        if (!window) return false;
        qGuiApp->removeEventFilter(this);
        connect(window, &QQuickWindow::frameSwapped, this, [this, window] {
            if (!shows(*window->contentItem(), _itemName)) return;
            std::puts("drawn");
            std::fflush(stdout);
            std::_Exit(EXIT_SUCCESS);
        });
        return false;
    }

    QString _itemName;
};

#include "ExitWhenDrawn.moc"
