#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Which page of a list is shown.
class Pager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A pager belongs to a screen")
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
public:
    /// Stays on the current page, or on the last if that no longer exists.
    void setList(int itemCount, int itemsPerPage);
    void showPageOf(int item) { goTo(item / _itemsPerPage); }

    /// The items on the page are `first()` up to, not including, `end()`.
    int first() const { return _pageIndex * _itemsPerPage; }
    int end() const { return std::min(first() + _itemsPerPage, _itemCount); }

    /// Such as "2/3"; "0/0" for an empty list.
    QString counter() const;
    bool hasPrevious() const { return _pageIndex > 0; }
    bool hasNext() const { return _pageIndex + 1 < pageCount(); }

public slots:
    void previous() { turn(-1); }
    void next() { turn(1); }

signals:
    void changed();

private:
    int pageCount() const { return (_itemCount + _itemsPerPage - 1) / _itemsPerPage; }
    void turn(int pages);
    void goTo(int pageIndex);

    int _itemCount = 0;
    int _itemsPerPage = 1;
    int _pageIndex = 0;
};
