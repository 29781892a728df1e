#pragma once

#include "platform/display/View.h"

#include <functional>

/// An alert with labelled buttons, which shows for as long as it exists.
class PermissionAlert : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the permission flow")
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    Q_PROPERTY(QString text MEMBER _text CONSTANT)
    Q_PROPERTY(QStringList labels MEMBER _labels CONSTANT)
    Q_PROPERTY(bool modal MEMBER _modal CONSTANT)
public:
    /// Gets the index of the tapped button, and may destroy the alert.
    using Chosen = std::function<void(int button)>;

    PermissionAlert(QString title, QString text, QStringList labels, bool modal, Chosen chosen);

public slots:
    void choose(int button);

private:
    QString _title;
    QString _text;
    QStringList _labels;
    bool _modal;
    Chosen _chosen;
    View _view; // Last, because it reads the others as it is built.
};
