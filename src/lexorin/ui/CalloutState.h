#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The one remark that a view shows above one of its controls.
struct CalloutState {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString control MEMBER control CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
public:
    /// The `objectName` of the control; empty while no callout is open.
    QString control;
    QString text;

    bool operator==(const CalloutState &) const = default;
};
