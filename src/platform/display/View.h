#pragma once

#include "platform/display/Stage.h"

#include <QQmlContext>

#include <memory>

/// A QML item of the stage's size, owned from C++. Destroying it, which its own handlers may cause, takes it off the
/// stage and silences its bindings at once; the item itself is deleted later.
class View {
public:
    /// `file` names a QML file below the modules' root, such as "Lexorin/Page/LoginView.qml".
    View(const QString &file, const QVariantMap &properties);
    ~View();
    Q_DISABLE_COPY_MOVE(View)

    QQuickItem &item() { return *_item; }

    /// Puts the view on top of a layer, unless it is on that layer already.
    void show(Stage::Layer layer);
    void hide();
    bool isOn(Stage::Layer layer) const;
    /// For a view that stays in sight only until the next one is shown: it takes no touches, and its pictures keep what
    /// they hold and leave the queue of decodes, so that they hold up none of the next view's.
    void retire();

private:
    void moveTo(QQuickItem *parent);

    QQmlContext _context;
    std::unique_ptr<QQuickItem> _item;
};
