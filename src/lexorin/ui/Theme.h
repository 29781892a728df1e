#pragma once

#include "lexorin/ini/AppConfig.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The colours, type and layout constants that all views share.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor ink MEMBER _ink CONSTANT)
    Q_PROPERTY(QColor faintInk MEMBER _faintInk CONSTANT)
    Q_PROPERTY(QColor cream MEMBER _cream CONSTANT)
    Q_PROPERTY(QColor grass MEMBER _grass CONSTANT)
    Q_PROPERTY(QColor sun MEMBER _sun CONSTANT)
    Q_PROPERTY(double fixedGlobalDiffScale READ fixedGlobalDiffScale CONSTANT)
    Q_PROPERTY(double iPhoneBarDiff READ iPhoneBarDiff CONSTANT)
public:
    using QObject::QObject;

    /// A face made for young readers, with the Taiwanese forms of Chinese characters behind it.
    Q_INVOKABLE QFont font(int pixelSize, bool bold) const;

    double fixedGlobalDiffScale() const { return AppConfig::instance().fixedGlobalDiffScale(); }
    double iPhoneBarDiff() const { return AppConfig::iPhoneBarDiff(); }

private:
    QColor _ink = 0x3B2F2F;
    QColor _faintInk = 0x6E6666;
    QColor _cream = 0xFFF6E0;
    QColor _grass = 0x7BC950;
    QColor _sun = 0xFFC93C;
};
