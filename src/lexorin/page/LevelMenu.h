#pragma once

#include "lexorin/page/Screen.h"
#include "lexorin/ui/Pager.h"
#include "platform/display/Clip.h"
#include "platform/display/asset/AssetManager.h"

/// What one slot of the level grid shows.
struct LevelTile {
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString stage MEMBER stage)
    Q_PROPERTY(QString skin MEMBER skin)
    Q_PROPERTY(int tier MEMBER tier)
    Q_PROPERTY(bool open MEMBER open)
    Q_PROPERTY(bool marked MEMBER marked)
    Q_PROPERTY(QString caption MEMBER caption)
public:
    /// The level minus 1; negative for a slot beyond the last level.
    int index = -1;
    QString stage;
    /// The texture set; empty for a stage that has no artwork.
    QString skin;
    int tier = 0;
    bool open = false;
    bool marked = false;
    QString caption;
};

/// The selected book's levels as a paged grid of two columns.
class LevelMenu : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root builds the screens")
    Q_PROPERTY(int rowCount MEMBER _rowCount NOTIFY refreshed)
    /// A `LevelTile` for each slot of the page.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY refreshed)
    Q_PROPERTY(Pager *pager READ pager CONSTANT)
    Q_PROPERTY(QString background MEMBER _background CONSTANT)
    Q_PROPERTY(Clip *logo MEMBER _logo CONSTANT)
    Q_PROPERTY(Clip *flip MEMBER _flip CONSTANT)
    Q_PROPERTY(Clip *mascot MEMBER _mascot CONSTANT)
public:
    explicit LevelMenu(AssetHolder &main);

    QVariantList tiles() const;
    Pager *pager() { return &_pager; }

public slots:
    void openLevel(int index);
    void back() { send({ACTIVE_BACK}); }

private:
    void refresh() override;
    void mark(int level);

    QString _background;
    Clip *_logo;
    Clip *_flip;
    Clip *_mascot;
    int _rowCount = 0;
    Pager _pager;
    AssetManager::Keep _levelSkins;
};
