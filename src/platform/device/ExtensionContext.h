#pragma once

#include <QObject>
#include <QVariant>

/// A line to native code that ships with the app on phones and tablets.
class ExtensionContext : public QObject {
    Q_OBJECT
public:
    /// Blocks until the native function returns. The result is invalid when it gives none.
    virtual QVariant call(const QString &function, const QString &argument) = 0;

    bool hasStatusListener() const;

signals:
    /// News from the native side, delivered on the event loop.
    void status(const QString &code, const QString &level);
};
