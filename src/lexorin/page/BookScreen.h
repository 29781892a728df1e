#pragma once

#include "lexorin/page/Screen.h"

/// A screen about the selected book, which it names in its title.
class BookScreen : public Screen {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int titleBookID READ titleBookID NOTIFY refreshed)
public:
    /// The selected book, or the first opened one if the selected one is not among them.
    int titleBookID() const;

public slots:
    void back() { send({ACTIVE_BACK}); }
};
